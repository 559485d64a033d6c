/*
 * Describes how Requeriments records are stored, with the seventeen shared requirement texts as
 * properties and no uid index.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaRequeriments.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {

const ColeccionLocal<Requeriments>& coleccionRequeriments() {
    using R = Requeriments;
    // A missing text reads as empty, never as null.
    static const ColeccionLocal<R> c{"Requeriments", &R::id, IndiceUid::sinIndice,
                                     ordenadas<R>({propiedadesTextosRequerimiento<R>()})};
    return c;
}

}  // namespace ralvenix::esquemas
