#pragma once
#include "modelos/userConfig.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

// The collection of the session record (one record, id 1).
const ColeccionLocal<UserConfig>& coleccionUserConfig();

}  // namespace ralvenix
