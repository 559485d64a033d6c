/*
 * Maps the four-sieve record both ways through one table. Having the member mallaMasBaja makes the
 * shared builder add its key after "mallaBaja".
 */
#include "modelos/Productores/SeparadorDeParticulas4/SeparadorDeParticulas4.h"

namespace ralvenix {

const TablaMapa<SeparadorDeParticulas4>& SeparadorDeParticulas4::tablaMapa() {
    static const auto tabla = tablaSeparadorDeParticulas<SeparadorDeParticulas4>();
    return tabla;
}

Mapa SeparadorDeParticulas4::toMap() const { return escribirTabla(*this, tablaMapa()); }

void SeparadorDeParticulas4::fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
