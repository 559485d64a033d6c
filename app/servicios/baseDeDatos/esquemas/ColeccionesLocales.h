#pragma once
#include <vector>

#include "baseDatosLocal/EsquemaColeccion.h"

namespace ralvenix {

// The sixteen collections of the local database, in the order the database is opened
// with.
std::vector<plugins::EsquemaColeccion> coleccionesLocales();

}  // namespace ralvenix
