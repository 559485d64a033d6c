#pragma once
// The farm record screens' tests: a producer stored and chosen, its hub open on the test
// environment; records of a kind stored for it, a screen opened from a module's list as
// the user opens it, the dialog on top, and the screen closed with its last store (and the
// hub's reload after it) waited for.

#include <gtest/gtest.h>

#include <QPointer>
#include <string>

#include "pantallas/Productores/ListaRegistrosDeCampo.h"
#include "pantallas/Productores/Mediciones/PaginaDeMedicion.h"
#include "pantallas/Productores/apoyo/EntornoProductores.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {

class PruebaMedicion : public ::testing::Test {
protected:
    // `fabrica`: the cloud backend is that factory's, not an embedded one (EntornoPantallas).
    explicit PruebaMedicion(const std::string& uidProductor, plugins::pruebas::FabricaNube* fabrica = nullptr)
        : entorno({1280, 720}, false, fabrica) {
        productor = entorno.guardarProductor("Rancho", uidProductor);
        entorno.e.sistema().updateProductor(productor);
        auto h = std::make_unique<pantalla_productores>();
        hub = h.get();
        entorno.e.marco()->abrirEncima(std::move(h));
        VentanaPrueba::procesar();
    }

    // Stores `r` locally as the producer's; what the store gave back.
    template <class R>
    R guardarDelProductor(R r) {
        r.idProductor = productor.id;
        return esperarTarea(entorno.isar().guardarRegistroDeCampoLocal(r));
    }
    // Opens the first record of hub module `modulo` from its list.
    template <class P>
    P* abrir(int modulo) {
        hub->elegirModulo(modulo);
        EXPECT_TRUE(esperarQue([this] { return hub->listaRegistros() && !hub->listaRegistros()->registros().empty(); }));
        iniciarSinEsperar(hub->listaRegistros()->abrir(0));
        EXPECT_TRUE(esperarQue([this] { return pantallaActual<P>() != nullptr; }));
        VentanaPrueba::procesar();
        return pantallaActual<P>();
    }
    template <class P>
    P* pantallaActual() {
        return dynamic_cast<P*>(entorno.e.marco()->pantallaActual());
    }
    // The dialog on top once it shows (null when none of that kind comes).
    template <class D>
    D* dialogo() {
        esperarQue([this] { return dynamic_cast<D*>(dialogoSuperior(entorno.e.marco())) != nullptr; });
        return dynamic_cast<D*>(dialogoSuperior(entorno.e.marco()));
    }
    // Closes the screen and waits until its last store has finished and the hub has
    // reloaded after it.
    void cerrarYEsperarGuardados(PaginaDeMedicion* p) {
        QPointer<QObject> testigo = p->testigoDeGuardados();
        const int antes = hub->redibujados();
        cerrarPantalla(p);
        ASSERT_TRUE(esperarQue([&] { return !testigo; }, 10000));
        ASSERT_TRUE(esperarQue([&] { return hub->redibujados() > antes; }, 10000));
    }

    EntornoProductores entorno;
    Productor productor;
    pantalla_productores* hub = nullptr;
};

}  // namespace ralvenix::pruebas
