#pragma once
// One pen of a faecal-score reading: the stage with its target and the score counters.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Valor.h"
#include "modelos/Productores/RegistroDeCampo/CorralConMeta.h"

namespace ralvenix {

class CorralScoreHeces : public CorralConMeta {
public:
    // Element i counts the animals scored 1.0 + 0.5 × i (nine counters
    // for 1.0 to 5.0); a list of any length travels as it is.
    std::optional<std::vector<std::int64_t>> hecesValor;

    Mapa toMap() const;
    void fromMap(const Mapa& mapa);

    static const TablaMapa<CorralScoreHeces>& tablaMapa();

    bool operator==(const CorralScoreHeces&) const = default;
};

}  // namespace ralvenix
