#pragma once
// A faecal-score reading of a producer's herd on one date, pen by pen.

#include "modelos/Productores/RegistroDeCampo/RegistroPorCorrales.h"
#include "modelos/Productores/ScoreHeces/CorralScoreHeces.h"

namespace ralvenix {

class ScoreHeces : public RegistroPorCorrales<CorralScoreHeces> {};

}  // namespace ralvenix
