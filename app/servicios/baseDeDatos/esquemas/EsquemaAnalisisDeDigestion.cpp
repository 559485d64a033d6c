/*
 * Declares the digestion analysis collection through the helper for farm records, passing only the
 * sieve properties as its own part.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaAnalisisDeDigestion.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesRegistroDeCampo.h"

namespace ralvenix::esquemas {

const ColeccionLocal<AnalisisDeDigestion>& coleccionAnalisisDeDigestion() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto c =
        coleccionRegistroDeCampo<AnalisisDeDigestion>("AnalisisDeDigestion", propiedadesMallas<AnalisisDeDigestion>());
    return c;
}

}  // namespace ralvenix::esquemas
