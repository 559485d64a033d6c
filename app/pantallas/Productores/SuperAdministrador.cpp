#include "pantallas/Productores/SuperAdministrador.h"

#include <algorithm>
#include <cctype>

#include "pantallas/Productores/ReglasListaProductores.h"

namespace ralvenix {

bool esSuperAdministrador(const std::string& tipoUsuario) {
    std::string t = sinBlancosExtremos(tipoUsuario);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t == "superadmin";
}

}  // namespace ralvenix
