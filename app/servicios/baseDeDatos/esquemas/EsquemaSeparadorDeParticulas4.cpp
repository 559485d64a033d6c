/*
 * Builds the SeparadorDeParticulas4 collection once, from the table shared by the particle
 * separators.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas4.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesSeparador.h"

namespace ralvenix::esquemas {

const ColeccionLocal<SeparadorDeParticulas4>& coleccionSeparadorDeParticulas4() {
    // The type's members decide at compile time whether `mallaMasBaja` is stored.
    static const auto c = coleccionSeparador<SeparadorDeParticulas4>("SeparadorDeParticulas4");
    return c;
}

}  // namespace ralvenix::esquemas
