#pragma once
// All farm records of one producer, kind by kind, as the producer copy carries them.

#include <vector>

#include "modelos/Productores/AnalisisDeDigestion/AnalisisDeDigestion.h"
#include "modelos/Productores/CondicionCorporal/CondicionCorporal.h"
#include "modelos/Productores/Rumia/Rumia.h"
#include "modelos/Productores/ScoreHeces/ScoreHeces.h"
#include "modelos/Productores/SeparadorDeParticulas3/SeparadorDeParticulas3.h"
#include "modelos/Productores/SeparadorDeParticulas4/SeparadorDeParticulas4.h"

namespace ralvenix {

struct RegistrosDeCampo {
    std::vector<SeparadorDeParticulas3> separadorP3;
    std::vector<SeparadorDeParticulas4> separadorP4;
    std::vector<Rumia> rumia;
    std::vector<ScoreHeces> scoreDeHeces;
    std::vector<AnalisisDeDigestion> digestion;
    std::vector<CondicionCorporal> condicionCorporal;

    bool operator==(const RegistrosDeCampo&) const = default;
};

}  // namespace ralvenix
