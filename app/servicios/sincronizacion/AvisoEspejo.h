#pragma once
// The mirror's console line for what it leaves out or gives up on: the user is not told,
// the program's console is.

#include <exception>
#include <string>
#include <string_view>

#include "base/Consola.h"

namespace ralvenix::espejo {

inline void avisar(std::string_view que, const std::exception& e) {
    escribirEnConsola("Espejo en la nube: " + std::string(que) + " - " + e.what(), NivelConsola::aviso);
}

}  // namespace ralvenix::espejo
