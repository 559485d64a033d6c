#pragma once
#include <vector>

#include "baseDatosLocal/EsquemaColeccion.h"

namespace ralvenix {

// The sixteen collections of the local database, in the order the database is opened
// with. All but the session record and the shared requirement sets hold an account's own
// records, which only that account sees (IBaseDatos::usarCuenta); the feed collection
// holds the shared catalogue too, the feeds the user did not create.
std::vector<plugins::EsquemaColeccion> coleccionesLocales();

}  // namespace ralvenix
