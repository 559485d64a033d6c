#pragma once
// A rumination check of a producer's farm on one date, pen by pen.

#include "modelos/Productores/RegistroDeCampo/RegistroPorCorrales.h"
#include "modelos/Productores/Rumia/CorralRumia.h"

namespace ralvenix {

class Rumia : public RegistroPorCorrales<CorralRumia> {};

}  // namespace ralvenix
