#pragma once
// Whether a session's user type is the super administrator's: "superadmin" once trimmed
// and in lower case (" SuperAdmin " is, "super admin" is not).

#include <string>

namespace ralvenix {

bool esSuperAdministrador(const std::string& tipoUsuario);

}  // namespace ralvenix
