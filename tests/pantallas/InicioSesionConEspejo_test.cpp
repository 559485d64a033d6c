// Sign-in with the real cloud mirror on the embedded backend and a temporary store: after
// the sign-in screen reaches the shell, the account's records in the cloud reach this
// machine, at once and then live.
#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Entradas/CampoTexto.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/sincronizacion/MapasEspejo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

Productor productor(const std::string& uid, const std::string& nombre) {
    Productor p;
    p.uid = uid;
    p.nombre = nombre;
    p.fechaActualizacion = FechaHora::ahoraUtc();
    return p;
}

std::vector<std::string> nombresLocales() {
    std::vector<std::string> r;
    for (const auto& p : esperarTarea(puertosPantallas().isar().getAllProductores())) r.push_back(p.nombre.value_or(""));
    std::sort(r.begin(), r.end());
    return r;
}

TEST(InicioSesionConEspejo, ElEspejoTraeLosRegistrosDeLaCuentaYLosSigueEnVivo) {
    EntornoPantallas e({1280, 720}, false, true);
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana Lopez");
    // Written from another machine before this one signs in.
    const std::string uid = esperarTarea(e.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123")).uid;
    const auto ruta = [&](const std::string& id) { return EspejoNube::coleccion(uid, "productores") + "/" + id; };
    esperarTarea(e.cliente.baseDatos().documento(ruta("p1")).establecer(espejo::mapaProductor(productor("p1", "Rancho Uno"))));
    esperarTarea(e.cliente.autenticacion->cerrarSesion());

    auto p = std::make_unique<pantalla_inicarSesion>();
    pantalla_inicarSesion* pantalla = p.get();
    e.marco()->abrirEncima(std::move(p));
    QTest::keyClicks(pantalla->campoCorreo()->edicion(), QStringLiteral("ana@ejemplo.com"));
    QTest::keyClicks(pantalla->campoContrasena()->edicion(), QStringLiteral("Clave123"));
    esperarTarea(pantalla->iniciarSesion());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(dynamic_cast<menuScreen*>(e.marco()->pantallaActual()), nullptr);

    ASSERT_TRUE(esperarQue([&] { return nombresLocales() == std::vector<std::string>{"Rancho Uno"}; }, 10000));
    ASSERT_TRUE(esperarQue([&] { return e.espejo->suscripciones() > 0; }));
    esperarTarea(e.cliente.baseDatos().documento(ruta("p2")).establecer(espejo::mapaProductor(productor("p2", "Rancho Dos"))));
    ASSERT_TRUE(esperarQue([&] { return nombresLocales() == (std::vector<std::string>{"Rancho Dos", "Rancho Uno"}); }, 10000));
}

}  // namespace
