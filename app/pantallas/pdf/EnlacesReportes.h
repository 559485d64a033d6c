#pragma once
// Connects the diet editor's report entries to their viewers.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"

namespace ralvenix {

void enlazarReportes(EnlacesEditorDieta& enlaces);

}  // namespace ralvenix
