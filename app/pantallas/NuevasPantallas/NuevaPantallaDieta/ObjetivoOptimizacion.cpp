#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ObjetivoOptimizacion.h"

#include <cmath>

#include "base/FormasTexto.h"

namespace ralvenix::editorDieta {

Lectura leerObjetivoOptimizacion(std::string_view texto) {
    if (texto.empty()) return Lectura::nada();
    // "NaN" and "Infinity" read as numbers but are no amount of feed.
    if (!esDecimal(texto)) return Lectura::rechazo(std::string(kObjetivoOptimizacionNoNumero));
    const double kg = parseDecimalEstricto(texto);
    if (!std::isfinite(kg)) return Lectura::rechazo(std::string(kObjetivoOptimizacionNoNumero));
    if (!(kg > 0)) return Lectura::rechazo(std::string(kObjetivoOptimizacionNoPositivo));
    return Lectura::de(kg);
}

std::string textoObjetivoOptimizacion(double kgTotales) { return textoNumero(kgTotales); }

}  // namespace ralvenix::editorDieta
