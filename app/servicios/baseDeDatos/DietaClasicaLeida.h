#pragma once
// Storing a classic diet read whole from a copy map, inside a write transaction that
// the caller holds: the diet, then its requirement copy, then its lines, all linked to
// the diet's new local id.

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "modelos/Mensajes/UserDietaResult.h"

namespace ralvenix {

// Gives the diet's new local id.
std::int64_t ponerDietaClasica(plugins::IEscritura& e, UserDietaResult leida);

}  // namespace ralvenix
