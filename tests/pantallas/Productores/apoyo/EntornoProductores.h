#pragma once
// The producer screens' tests: the screens on an embedded backend with the real cloud
// mirror and a temporary store, a user signed in; producers stored locally; the cloud
// copies read back; the local store made to fail on demand, the cloud cut off on demand
// (nubeEspejo->caida).

#include <string>

#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/NuevasPantallas/apoyo/SubidasAlEspejo.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/NubeIntermitente.h"

namespace ralvenix::pruebas {

class EntornoProductores {
public:
    // `fabrica`: the backend is that factory's (see EntornoPantallas), not an embedded one.
    explicit EntornoProductores(QSize tamano = {1280, 720}, bool oscuro = false,
                                plugins::pruebas::FabricaNube* fabrica = nullptr)
        : e(tamano, oscuro, true,
            [this](std::shared_ptr<plugins::IDocumentosNube> real) {
                nubeEspejo = std::make_shared<NubeIntermitente>(std::move(real));
                return nubeEspejo;
            },
            {}, fabrica),
          subidas(e),
          catalogo(e) {
        uid = catalogo.entrarComoUsuario();
    }
    ~EntornoProductores() { puertosPantallas().apertura = e.apertura.get(); }

    IsarService isar() const { return puertosPantallas().isar(); }
    Productor guardarProductor(std::optional<std::string> nombre, std::optional<std::string> uidNube = std::nullopt,
                               std::optional<std::string> correo = std::nullopt) {
        Productor p;
        p.nombre = std::move(nombre);
        p.uid = std::move(uidNube);
        p.correo = std::move(correo);
        return esperarTarea(isar().createProductor(p));
    }
    // The user's cloud document of that kind ("productores", "dietas", …), if any.
    std::optional<Mapa> documentoNube(std::string_view tipo, const std::string& id) {
        auto d = esperarTarea(e.cliente.baseDatos().documento(EspejoNube::coleccion(uid, tipo) + "/" + id).obtener());
        if (!d.existe) return std::nullopt;
        return d.datos;
    }
    bool marcadoEliminadoEnNube(std::string_view tipo, const std::string& id) {
        return esperarQue(
            [&] {
                auto d = documentoNube(tipo, id);
                const Valor* v = d ? d->buscar("eliminado") : nullptr;
                return v && v->esBooleano() && v->comoBooleano();
            },
            10000);
    }
    // Every local store operation fails from now on ("has no plug-in to open it").
    void romperAlmacen() { puertosPantallas().apertura = &rota_; }
    void repararAlmacen() { puertosPantallas().apertura = e.apertura.get(); }

    // What the mirror reaches the backend through (set while `e` is made).
    std::shared_ptr<NubeIntermitente> nubeEspejo;
    EntornoPantallas e;
    SubidasAlEspejo subidas;
    CatalogoCompartidoDePrueba catalogo;
    std::string uid;

private:
    AperturaCompartida rota_;
};

}  // namespace ralvenix::pruebas
