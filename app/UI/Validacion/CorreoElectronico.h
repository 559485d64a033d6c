#pragma once
// The one e-mail address syntax check of the forms (plain code, no toolkit): a local part
// of the usual atom characters and dots, "@", and a domain of at least two labels ending
// in a top-level label of letters. The text is checked as given (callers trim it).

#include <string_view>

namespace ralvenix {

bool esCorreoValido(std::string_view correo);

}  // namespace ralvenix
