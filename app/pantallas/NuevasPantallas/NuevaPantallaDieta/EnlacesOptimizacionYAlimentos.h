#pragma once
// Fills the diet editor's operations that this folder provides for optimising, adding
// feeds and testing nutrient values: the dialog "Optimizar", the list picker, the
// nutrient search and the nutrient tests panel. Start-up calls it once; tests too.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"

namespace ralvenix {

void enlazarOptimizacionYAlimentos(EnlacesEditorDieta& enlaces);

}  // namespace ralvenix
