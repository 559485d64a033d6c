#pragma once
// A classic diet as a whole, inside a write transaction that the caller holds: storing one
// read from a copy map (the diet, then its requirement copy, then its lines, all linked to
// the diet's new local id), and removing one with its lines and requirement copy.

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "modelos/Mensajes/UserDietaResult.h"

namespace ralvenix {

// Gives the diet's new local id.
std::int64_t ponerDietaClasica(plugins::IEscritura& e, UserDietaResult leida);

void eliminarDietaClasica(plugins::IEscritura& e, std::int64_t idDieta);

}  // namespace ralvenix
