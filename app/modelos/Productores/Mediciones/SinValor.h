#pragma once
// What a figure of the farm screens shows when it has no finite value (an undefined share,
// a mean over no animals): a dash, never "NaN" or "Infinity".

namespace ralvenix {

inline constexpr const char* kTextoSinValor = "—";

}  // namespace ralvenix
