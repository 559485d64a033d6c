#pragma once
// How the dialog "Optimizar" reads its target total, as plain code: an empty field gives
// up (nothing is sent); anything else must keep the target's rule (reglas::
// kObjetivoOptimizacion: a decimal with a point, from the least total the optimiser takes
// to the diet total's ceiling), or the dialog stays open with the rule's refusal; a blank
// text is no number either. What is kept is the target in kg.

#include <string>
#include <string_view>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"

namespace ralvenix::editorDieta {

// nada: close without a result; rechazo: stay open showing `mensaje`; valor: the target.
Lectura leerObjetivoOptimizacion(std::string_view texto);

// The field's text at opening: the last target in its shortest form, at least one decimal.
std::string textoObjetivoOptimizacion(double kgTotales);

}  // namespace ralvenix::editorDieta
