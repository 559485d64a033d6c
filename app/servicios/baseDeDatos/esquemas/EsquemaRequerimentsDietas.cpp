/*
 * Describes the stored form of RequerimentsDietas: the shared requirement texts plus the number of
 * the diet.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {

const ColeccionLocal<RequerimentsDietas>& coleccionRequerimentsDietas() {
    using R = RequerimentsDietas;
    // Sorting by character code puts `idDieta` after `PS` and before `nombre`.
    static const ColeccionLocal<R> c{
        "RequerimentsDietas", &R::id, IndiceUid::sinIndice,
        ordenadas<R>({propiedadesTextosRequerimiento<R>(), {campo("idDieta", &R::idDieta, kEnteroAusente)}})};
    return c;
}

}  // namespace ralvenix::esquemas
