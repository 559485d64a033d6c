#pragma once
// The one rule for the plus and minus buttons of every counter of the farm screens: a
// count never goes below 0 (the minus of a count at or below 0 changes nothing) nor past
// the largest stored integer.

#include <cstdint>
#include <limits>

namespace ralvenix {

// Applies +1 (`subir`) or -1 to `cuenta`; false when the count stays as it was.
inline bool cambiarCuenta(std::int64_t& cuenta, bool subir) {
    if (subir) {
        if (cuenta == std::numeric_limits<std::int64_t>::max()) return false;
        ++cuenta;
        return true;
    }
    if (cuenta <= 0) return false;
    --cuenta;
    return true;
}

}  // namespace ralvenix
