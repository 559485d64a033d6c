/*
 * Maps a faecal-score pen both ways through the pen table shared with body condition, naming only
 * its own counter list, "hecesValor".
 */
#include "modelos/Productores/ScoreHeces/CorralScoreHeces.h"

namespace ralvenix {

const TablaMapa<CorralScoreHeces>& CorralScoreHeces::tablaMapa() {
    static const auto tabla = tablaCorralConMeta<CorralScoreHeces>("hecesValor", &CorralScoreHeces::hecesValor);
    return tabla;
}

Mapa CorralScoreHeces::toMap() const { return escribirTabla(*this, tablaMapa()); }

void CorralScoreHeces::fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
