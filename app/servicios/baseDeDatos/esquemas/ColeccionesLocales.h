#pragma once
#include <vector>

#include "baseDatosLocal/EsquemaColeccion.h"

namespace ralvenix {

// The seventeen collections of the local database, in the order the database is opened
// with. All but the session record and the shared requirement sets hold an account's own
// records, which only that account sees (IBaseDatos::usarCuenta); the feed collection
// holds the shared catalogue too, the feeds the user did not create; the cloud mirror's
// kept versions (VersionEnNube) are the account's too.
std::vector<plugins::EsquemaColeccion> coleccionesLocales();

}  // namespace ralvenix
