#pragma once
// The local wipe before a restore that replaces the local data: exactly what a backup
// brings back (producers with their classic diets and farm records, classic diets of no
// producer, the user's own classic feeds), inside the caller's transaction.

#include "baseDatosLocal/IBaseDatosLocal.h"

namespace ralvenix {

void vaciarLoQueTraeUnaCopia(plugins::IEscritura& e);

}  // namespace ralvenix
