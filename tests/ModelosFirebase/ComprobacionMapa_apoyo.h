#pragma once
// Checks shared by the map tests.

#include <functional>
#include <string>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::pruebas {

// The keys of a map in their order.
std::vector<std::string> clavesDe(const Mapa& mapa);

// The key that the ErrorLecturaMapa raised by `leer` names; "(sin error)" when it raises
// nothing. Any other exception escapes and fails the test.
std::string claveDelError(const std::function<void()>& leer);

}  // namespace ralvenix::pruebas
