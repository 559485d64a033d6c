#pragma once
// A stranger's text (a key, a value, a name) as an error message shows it: every
// character that would not be seen, or would end the message early, is written as its
// escape (a NUL as \u0000, a line feed as \n, C1 controls as \u0085…), and a backslash as
// \\ so that an escape shown is never the text's own. Nothing is cut: a key "kgTotales"
// followed by a NUL reads "kgTotales\u0000", never "kgTotales".
//
// Standard library only.

#include <string>
#include <string_view>

namespace ralvenix {

std::string textoVisible(std::string_view texto);

}  // namespace ralvenix
