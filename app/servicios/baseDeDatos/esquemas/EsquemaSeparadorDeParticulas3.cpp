/*
 * Builds the SeparadorDeParticulas3 collection once, from the table shared by the particle
 * separators.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas3.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesSeparador.h"

namespace ralvenix::esquemas {

const ColeccionLocal<SeparadorDeParticulas3>& coleccionSeparadorDeParticulas3() {
    // `coleccionSeparador` adds `mallaMasBaja` only for a type with that member.
    static const auto c = coleccionSeparador<SeparadorDeParticulas3>("SeparadorDeParticulas3");
    return c;
}

}  // namespace ralvenix::esquemas
