#pragma once
// A particle-size analysis of a feed sample with three sieves: top, middle and the bottom pan.

#include "base/Valor.h"
#include "modelos/Productores/RegistroDeCampo/SeparadorDeParticulas.h"

namespace ralvenix {

class SeparadorDeParticulas3 : public SeparadorDeParticulas {
public:
    Mapa toMap() const;
    // Stops with ErrorLecturaMapa at the first bad value; `id` and `idProductor` stay.
    void fromMap(const Mapa& mapa);

    static const TablaMapa<SeparadorDeParticulas3>& tablaMapa();

    bool operator==(const SeparadorDeParticulas3&) const = default;
};

}  // namespace ralvenix
