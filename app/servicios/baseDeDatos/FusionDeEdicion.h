#pragma once
// What a screen open on a mirrored record shows when a newer version of it was stored
// under it (brought by the cloud mirror): the newer version, with the changes the user has
// made on the screen and not saved yet kept over it, merged the way a save merges
// (EdicionSobreVersion.h).

#include "servicios/baseDeDatos/ColeccionDeEspejado.h"
#include "servicios/baseDeDatos/EdicionSobreVersion.h"

namespace ralvenix {

// `cargado`: the version the screen's edits started from; `editado`: what the screen shows
// now; `actual`: the version stored now; `valoresDeReceta`: for a concentrate, the values of
// a merged recipe from the feeds the screen holds, so that recipes merge by line as a save's do.
template <class R>
R fusionarConGuardado(const R& cargado, const R& editado, const R& actual,
                      const espejo::ValoresDeReceta& valoresDeReceta = {}) {
    return fusionarEdicion(coleccionDe(Clase<R>{}), cargado, editado, actual, valoresDeReceta);
}

}  // namespace ralvenix
