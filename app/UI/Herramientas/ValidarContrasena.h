#pragma once
// The password rule of sign-up and password change: only unaccented letters and digits,
// with at least one capital, one small letter and one digit. It sets no length.

#include <string_view>

namespace ralvenix {

bool validarContrasena(std::string_view texto);

}  // namespace ralvenix
