#pragma once
// Connects the diet editor's report entries to their viewers. It sits beside the editor's
// links rather than with the reports, so that the report folders never include each other.
// Start-up calls it once.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"

namespace ralvenix {

void enlazarReportes(EnlacesEditorDieta& enlaces);

}  // namespace ralvenix
