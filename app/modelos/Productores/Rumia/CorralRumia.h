#pragma once
// One pen of a rumination check: animals seen ruminating and not, and the chews per
// cud counted on each animal of a sample.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Valor.h"
#include "modelos/TablaMapa.h"

namespace ralvenix {

class CorralRumia {
public:
    std::optional<std::string> nombre;
    std::optional<std::int64_t> siRumia;
    std::optional<std::int64_t> noRumia;
    std::optional<std::vector<std::int64_t>> masticando;  // one entry per sampled animal

    // "nombre" (empty text when none), "siRumia", "noRumia" (integers or null),
    // "masticando" (a list of integers; null when none, which the reader refuses).
    Mapa toMap() const;
    void fromMap(const Mapa& mapa);

    static const TablaMapa<CorralRumia>& tablaMapa();

    bool operator==(const CorralRumia&) const = default;
};

}  // namespace ralvenix
