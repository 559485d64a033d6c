/*
 * Describes rumination records as lists of pen rows, with one schema for the row and one for the
 * record around it.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaRumia.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCorrales.h"

namespace ralvenix::esquemas {

const ColeccionLocal<Rumia>& coleccionRumia() {
    using F = CorralRumia;
    // Listed by hand in character-code order, as `ordenadas` is not applied here: `noRumia`
    // precedes `nombre` because 'R' sorts before 'm'.
    static const EsquemaLocal<F> fila{"CorralRumia", {
        campo("masticando", &F::masticando, std::nullopt),
        campo("noRumia", &F::noRumia, std::nullopt),
        campo("nombre", &F::nombre, std::nullopt),
        campo("siRumia", &F::siRumia, std::nullopt),
    }};
    // Built from `fila`, which must therefore be initialised first.
    static const auto c = coleccionPorCorrales<Rumia>("Rumia", fila);
    return c;
}

}  // namespace ralvenix::esquemas
