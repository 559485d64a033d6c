#include "modelos/Productores/CondicionCorporal/CorralCondicionCorporal.h"

namespace ralvenix {

const TablaMapa<CorralCondicionCorporal>& CorralCondicionCorporal::tablaMapa() {
    static const auto tabla =
        tablaCorralConMeta<CorralCondicionCorporal>("vacaValor", &CorralCondicionCorporal::vacaValor);
    return tabla;
}

Mapa CorralCondicionCorporal::toMap() const { return escribirTabla(*this, tablaMapa()); }

void CorralCondicionCorporal::fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
