/*
 * Converts window rectangles between logical, physical and Qt units, one field at a time.
 */
#include "ventana/GeometriaVentana.h"

#include <cmath>

namespace ralvenix::host {

RectanguloVentana geometriaFisica(const RectanguloVentana& logica, double dpi) {
    const double escala = dpi / 96.0;
    // The cast drops the fraction: 120 DPI gives a factor of 1.25, so 10 becomes 12.
    auto escalar = [escala](int valor) { return static_cast<int>(valor * escala); };
    return {escalar(logica.x), escalar(logica.y), escalar(logica.ancho), escalar(logica.alto)};
}

RectanguloVentana enUnidadesQt(const RectanguloVentana& fisica, double proporcionDispositivo) {
    // A ratio of zero or less counts as 1, which keeps the division defined; with 1.5, 10 becomes
    // 7.
    const double proporcion = proporcionDispositivo > 0 ? proporcionDispositivo : 1.0;
    auto convertir = [proporcion](int valor) { return static_cast<int>(std::lround(valor / proporcion)); };
    return {convertir(fisica.x), convertir(fisica.y), convertir(fisica.ancho), convertir(fisica.alto)};
}

}  // namespace ralvenix::host
