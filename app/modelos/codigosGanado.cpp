/*
 * Gives a livestock code its display name; matching is exact, so "GL" becomes "Ganado lechero" but
 * "gl" comes back unchanged.
 */
#include "modelos/codigosGanado.h"

namespace ralvenix {

std::string nombreTipoDieta(std::string_view codigo) {
    if (codigo == kGanadoLechero) return "Ganado lechero";
    if (codigo == kGanadoEngorda) return "Ganado de engorda";
    if (codigo == kOvinos) return "Ovinos";
    if (codigo == kBufalos) return "Búfalos";
    if (codigo.empty()) return "Sin tipo";
    return std::string(codigo);
}

}  // namespace ralvenix
