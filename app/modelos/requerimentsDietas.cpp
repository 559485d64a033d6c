/*
 * Writes and reads a diet's requirement copy through its base's table, leaving both ids alone.
 */
#include "modelos/requerimentsDietas.h"

namespace ralvenix {

Mapa RequerimentsDietas::toMap() const { return escribirTabla<TextosRequerimiento>(*this, tablaMapa()); }

void RequerimentsDietas::fromMap(const Mapa& mapa) { leerTabla<TextosRequerimiento>(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
