/*
 * Declares how classic feeds are stored, joining the feed value properties shared with the diets'
 * feed lines to the few that belong to the feed itself.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentos.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {

const ColeccionLocal<Alimentos>& coleccionAlimentos() {
    using A = Alimentos;
    // Built once, on the first call. The id is given as a member pointer and not as a property,
    // since aMapa writes it separately.
    static const ColeccionLocal<A> c{"Alimentos", &A::id, IndiceUid::sinIndice,
                                     ordenadas<A>({propiedadesValoresAlimento<A>(),
                                                   {
                                                       campo("creadaUsuario", &A::creadaUsuario, false),
                                                       campo("databaseVersion", &A::databaseVersion, std::nullopt),
                                                       campo("nombre", &A::nombre, std::nullopt),
                                                       campo("tipo", &A::tipo, {}),
                                                   }})};
    return c;
}

}  // namespace ralvenix::esquemas
