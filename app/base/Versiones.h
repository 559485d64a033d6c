#pragma once
// Program versions such as "2.10.0" compared by their numeric components, so that 2.10.0
// is newer than 2.9.0 (a comparison of the texts would say the opposite).

#include <string>
#include <string_view>

namespace ralvenix {

// The version text up to its first "+" (build metadata is not part of the version).
std::string versionSinMetadatos(std::string_view version);

// Negative when `a` is older than `b`, zero when equal, positive when newer. Components are
// separated by "."; missing ones count as 0 ("2.1" equals "2.1.0"). Within a component the
// leading digits compare as a number; a component with text after its digits ("0-beta") is
// older than the same number alone, and two such texts compare as texts.
int compararVersiones(std::string_view a, std::string_view b);

}  // namespace ralvenix
