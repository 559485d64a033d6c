#pragma once
// Livestock-type codes of the classic diet system: the `tipo` of a classic diet and of
// a classic requirement set, compared exactly (case matters).

#include <string>
#include <string_view>

namespace ralvenix {

inline constexpr std::string_view kGanadoLechero = "GL";
inline constexpr std::string_view kGanadoEngorda = "GE";
inline constexpr std::string_view kOvinos = "OVI";
inline constexpr std::string_view kBufalos = "BUF";

// How a diet type is shown: the four codes by their names, another code unchanged and
// the empty code as "Sin tipo".
std::string nombreTipoDieta(std::string_view codigo);

}  // namespace ralvenix
