/*
 * Describes faecal score records as lists of pen rows, each holding the shared stage and target
 * plus counters under `hecesValor`.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaScoreHeces.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCorrales.h"

namespace ralvenix::esquemas {

const ColeccionLocal<ScoreHeces>& coleccionScoreHeces() {
    static const auto fila =
        esquemaCorralConMeta<CorralScoreHeces>("CorralScoreHeces", "hecesValor", &CorralScoreHeces::hecesValor);
    // Needs the finished row schema, so `fila` comes first.
    static const auto c = coleccionPorCorrales<ScoreHeces>("ScoreHeces", fila);
    return c;
}

}  // namespace ralvenix::esquemas
