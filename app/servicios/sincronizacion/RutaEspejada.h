#pragma once
// Whether a document path is one the mirror itself writes: a record of one of its kinds in
// an account's area, `user/{uid}/datosSincronizados/{tipo}/registros/{id}`. Nothing else
// (an account's backups, its profile, another collection) is ever sent from its tray.

#include <string_view>

namespace ralvenix::espejo {

bool esRutaEspejada(std::string_view ruta);

}  // namespace ralvenix::espejo
