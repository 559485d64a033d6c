/*
 * Maps the three-sieve record both ways through one table. The shared builder leaves out
 * "mallaMasBaja" because this type has no such member.
 */
#include "modelos/Productores/SeparadorDeParticulas3/SeparadorDeParticulas3.h"

namespace ralvenix {

const TablaMapa<SeparadorDeParticulas3>& SeparadorDeParticulas3::tablaMapa() {
    static const auto tabla = tablaSeparadorDeParticulas<SeparadorDeParticulas3>();
    return tabla;
}

Mapa SeparadorDeParticulas3::toMap() const { return escribirTabla(*this, tablaMapa()); }

void SeparadorDeParticulas3::fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
