#pragma once
// How the dialog "Optimizar" reads its target total, as plain code: an empty field gives
// up (nothing is sent); a text that is no finite decimal with a point, or a target of 0 or
// less (whose answer would set every line to 0 kg and store that), keeps the dialog open
// with the reason; anything else is the target in kg.

#include <string>
#include <string_view>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"

namespace ralvenix::editorDieta {

inline constexpr std::string_view kObjetivoOptimizacionNoNumero = "Ingresa un número válido.";
inline constexpr std::string_view kObjetivoOptimizacionNoPositivo = "Ingresa una cantidad mayor a 0.";

// nada: close without a result; rechazo: stay open showing `mensaje`; valor: the target.
Lectura leerObjetivoOptimizacion(std::string_view texto);

// The field's text at opening: the last target in its shortest form, at least one decimal.
std::string textoObjetivoOptimizacion(double kgTotales);

}  // namespace ralvenix::editorDieta
