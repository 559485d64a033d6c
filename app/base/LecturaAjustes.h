#pragma once
// What reading the deployment settings file found. The messages are whole sentences for
// the console, each naming the file and, where one is at fault, the key.

#include <optional>
#include <string>
#include <vector>

#include "base/AjustesDespliegue.h"

namespace ralvenix {

struct LecturaAjustes {
    std::optional<AjustesDespliegue> ajustes;  // absent only when the file cannot be read
    std::vector<std::string> errores;  // every bad key; then the defaults are used instead of the file
    std::vector<std::string> avisos;   // unknown keys, a named file that does not exist
    // Why start-up stops: an existing file cannot be read, or it names a hosted project
    // that lacks what it needs (AjustesDespliegue::faltaParaArrancar).
    std::string ilegible;
};

}  // namespace ralvenix
