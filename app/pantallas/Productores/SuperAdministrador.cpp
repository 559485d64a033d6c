#include "pantallas/Productores/SuperAdministrador.h"

#include "servicios/providers/RolUsuario.h"

namespace ralvenix {

bool esSuperAdministrador(const std::string& tipoUsuario) { return RolUsuario::esSuperAdministrador(tipoUsuario); }

}  // namespace ralvenix
