#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ObjetivoOptimizacion.h"

#include <cmath>

#include "base/FormasTexto.h"

namespace ralvenix::editorDieta {

Lectura leerObjetivoOptimizacion(std::string_view texto) {
    if (texto.empty()) return Lectura::nada();
    const Lectura l = leerNumero(texto, reglas::kObjetivoOptimizacion);
    // Blanks alone are no number, and not the empty field that gives up.
    if (l.tipo == Lectura::Tipo::nada) return Lectura::rechazo(*rechazoNumero(std::nan(""), reglas::kObjetivoOptimizacion));
    return l;
}

std::string textoObjetivoOptimizacion(double kgTotales) { return textoNumero(kgTotales); }

}  // namespace ralvenix::editorDieta
