#pragma once
// A body-condition reading of a producer's herd on one date, pen by pen.

#include "modelos/Productores/CondicionCorporal/CorralCondicionCorporal.h"
#include "modelos/Productores/RegistroDeCampo/RegistroPorCorrales.h"

namespace ralvenix {

class CondicionCorporal : public RegistroPorCorrales<CorralCondicionCorporal> {};

}  // namespace ralvenix
