/*
 * Declares how the feed lines of classic diets are stored. The nutrient values come from the same
 * shared property group as the classic feeds, so a change to that group alters both collections;
 * the properties listed here are the line's own.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {

const ColeccionLocal<AlimentosDietas>& coleccionAlimentosDietas() {
    using L = AlimentosDietas;
    // The quoted names are the ones stored documents use. A C++ member can be renamed freely, but
    // a changed text would no longer match the records already stored.
    static const ColeccionLocal<L> c{"AlimentosDietas", &L::id, IndiceUid::sinIndice,
                                     ordenadas<L>({propiedadesValoresAlimento<L>(),
                                                   {
                                                       campo("BH_kg", &L::BH_kg, kNaN),
                                                       campo("BH_p", &L::BH_p, kNaN),
                                                       campo("databaseVersion", &L::databaseVersion, std::nullopt),
                                                       campo("idDieta", &L::idDieta, std::nullopt),
                                                       campo("materiaSecaAlim", &L::materiaSecaAlim, kNaN),
                                                       campo("nombre", &L::nombre, std::nullopt),
                                                       campo("precioKg", &L::precioKg, kNaN),
                                                       campo("tipo", &L::tipo, {}),
                                                   }})};
    return c;
}

}  // namespace ralvenix::esquemas
