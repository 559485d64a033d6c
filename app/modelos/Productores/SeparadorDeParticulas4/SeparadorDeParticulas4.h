#pragma once
// A particle-size analysis of a feed sample with four sieves: top, middle, low and
// the bottom pan.

#include "base/Valor.h"
#include "modelos/Productores/RegistroDeCampo/SeparadorDeParticulas.h"

namespace ralvenix {

class SeparadorDeParticulas4 : public SeparadorDeParticulas {
public:
    std::optional<double> mallaMasBaja;  // grams in the bottom pan

    Mapa toMap() const;
    // Stops with ErrorLecturaMapa at the first bad value; `id` and `idProductor` stay.
    void fromMap(const Mapa& mapa);

    static const TablaMapa<SeparadorDeParticulas4>& tablaMapa();

    bool operator==(const SeparadorDeParticulas4&) const = default;
};

}  // namespace ralvenix
