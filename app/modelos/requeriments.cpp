/*
 * Fills a requirement set from a map and copies its texts for a diet.
 */
#include "modelos/requeriments.h"

namespace ralvenix {

// The base type is named because the record and the table would deduce different ones.
void Requeriments::fromMap(const Mapa& mapa) { leerTabla<TextosRequerimiento>(*this, mapa, tablaMapa()); }

RequerimentsDietas Requeriments::toRequerimentsDietas() const {
    RequerimentsDietas copia(-1);
    static_cast<TextosRequerimiento&>(copia) = *this;
    return copia;
}

}  // namespace ralvenix
