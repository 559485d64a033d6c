#pragma once
// Our one wrapper of ICU's locale data: a country's name in Spanish ("México", "Alemania").

#include <string>

namespace ralvenix {

// The ISO code itself when ICU has no name for it.
std::string nombrePaisEnEspanol(const std::string& region);

}  // namespace ralvenix
