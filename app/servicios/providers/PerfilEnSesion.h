#pragma once
// Copies the signed-in account's profile document into the session record. A field whose
// value is of the wrong kind is skipped and the others are still copied, so one bad field
// never leaves the record half updated.

#include <string>
#include <vector>

#include "base/Valor.h"
#include "modelos/userConfig.h"

namespace ralvenix {

// The keys that were skipped for holding a value of the wrong kind, in table order.
std::vector<std::string> copiarPerfilEnSesion(const Mapa& perfil, UserConfig& sesion);

}  // namespace ralvenix
