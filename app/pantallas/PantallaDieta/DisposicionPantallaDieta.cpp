/*
 * Turns a window width into layout switches by fixed thresholds, and a fractional scroll position
 * into a page number.
 */
#include "pantallas/PantallaDieta/DisposicionPantallaDieta.h"

#include <cmath>

namespace ralvenix {

DisposicionPantallaDieta disposicionPorAncho(int ancho) {
    DisposicionPantallaDieta d;
    d.ancha = ancho >= kAnchoDisposicionAncha;
    d.flexAlimentos = ancho > 1220 ? 20 : 16;
    d.barraEnUnaLinea = ancho > 1150;
    d.columnaTipos = ancho > 1300;
    d.economiaEnFila = ancho > 1440;
    return d;
}

int paginaDePosicion(std::optional<double> posicion) {
    // NaN and infinity must stop here: converting them to int is undefined.
    if (!posicion || !std::isfinite(*posicion)) return 0;
    return static_cast<int>(std::round(*posicion));
}

}  // namespace ralvenix
