/*
 * Supplies the body condition collection, assembled from a per-pen row schema that adds vacaValor.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaCondicionCorporal.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCorrales.h"

namespace ralvenix::esquemas {

const ColeccionLocal<CondicionCorporal>& coleccionCondicionCorporal() {
    static const auto fila = esquemaCorralConMeta<CorralCondicionCorporal>(
        "CorralCondicionCorporal", "vacaValor", &CorralCondicionCorporal::vacaValor);
    // Needs fila built first; being static too, fila also outlives c.
    static const auto c = coleccionPorCorrales<CondicionCorporal>("CondicionCorporal", fila);
    return c;
}

}  // namespace ralvenix::esquemas
