#pragma once
// A digestion analysis (sieved manure) of one pen on one date: the amounts retained on
// an upper, a middle and a lower sieve, and the number of animals.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Valor.h"
#include "modelos/Productores/RegistroDeCampo/RegistroDeCampo.h"

namespace ralvenix {

class AnalisisDeDigestion : public RegistroDeCampo {
public:
    std::optional<std::string> corral;
    std::optional<double> mallaAlta;
    std::optional<double> mallaMedia;
    std::optional<double> mallaBaja;
    std::optional<std::int64_t> noAnimales;

    // "corral" (null when none), "fecha", the three sieves (number texts, "null" when
    // none), "noAnimales" (an integer number or null), then the common keys.
    Mapa toMap() const;
    // Stops with ErrorLecturaMapa at the first bad value; `id` and `idProductor` stay.
    void fromMap(const Mapa& mapa);

    static const TablaMapa<AnalisisDeDigestion>& tablaMapa();

    bool operator==(const AnalisisDeDigestion&) const = default;
};

}  // namespace ralvenix
