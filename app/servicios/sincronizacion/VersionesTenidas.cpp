#include "servicios/sincronizacion/VersionesTenidas.h"

#include "servicios/baseDeDatos/FusionTresVias.h"

namespace ralvenix::espejo {

bool VersionesTenidas::recordar(const FechaHora& sello, Mapa datos) {
    if (!datos_.empty() && sellos_.back().mismoInstante(sello) && datos_.back() == datos) return false;
    if (datos_.size() == kVersiones) {
        sellos_.erase(sellos_.begin());
        datos_.erase(datos_.begin());
    }
    sellos_.push_back(sello);
    datos_.push_back(std::move(datos));
    return true;
}

const Mapa* VersionesTenidas::baseDe(const Mapa& local, const std::optional<FechaHora>& versionInicial) const {
    if (versionInicial)
        for (std::size_t i = sellos_.size(); i-- > 0;)
            if (sellos_[i].mismoInstante(*versionInicial)) return &datos_[i];
    return versionDeOrigen(datos_, local);
}

}  // namespace ralvenix::espejo
