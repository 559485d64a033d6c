// The writes the cloud refused for good: kept aside in the tray's set-aside file, told to
// the user as they change, sent again or dropped when the user says so.
#include <exception>

#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/FusionDeSubida.h"

namespace ralvenix {

std::vector<EscrituraApartada> EspejoNube::apartadas() const {
    if (!cuenta_) return {};
    return bandeja_.apartadas(prefijoDeCuenta(*cuenta_));
}

void EspejoNube::anunciarApartadas() {
    std::vector<CambiosDeRegistros::EscrituraRechazada> rechazadas;
    rutasApartadas_.clear();
    for (const EscrituraApartada& a : apartadas()) {
        const EscrituraPendiente& e = a.escritura;
        // A deletion's mark holds no name: it keeps the record's, or the record is named by
        // the version the mark replaced.
        const Mapa& datos = e.fusionar && e.base ? *e.base : e.datos;
        std::string nombre = e.fusionar && !e.nombre.empty() ? e.nombre
                                                             : espejo::nombreDeRegistro(espejo::tipoDeRuta(e.ruta), datos);
        rechazadas.push_back({e.ruta, std::move(nombre), e.fusionar, a.codigo});
        rutasApartadas_.insert(e.ruta);
    }
    cambios().anunciarRechazadas(std::move(rechazadas));
}

QCoro::Task<> EspejoNube::reintentarApartada(std::string ruta) {
    auto yo = shared_from_this();
    if (!cuenta_ || !ruta.starts_with(prefijoDeCuenta(*cuenta_))) co_return;
    if (!bandeja_.devolverApartada(ruta)) co_return;
    anunciarApartadas();
    try {
        co_await enviarEnOrden(ruta);
    } catch (const std::exception& error) {
        // Refused again: set aside again, and told, by the send itself.
        espejo::avisar("no se pudo reenviar " + ruta, error);
    }
}

void EspejoNube::descartarApartada(const std::string& ruta) {
    if (!cuenta_ || !ruta.starts_with(prefijoDeCuenta(*cuenta_))) return;
    if (bandeja_.descartarApartada(ruta)) anunciarApartadas();
}

}  // namespace ralvenix
