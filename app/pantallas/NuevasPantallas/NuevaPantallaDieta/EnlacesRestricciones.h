#pragma once
// Fills the diet editor's operations of the restriction and requirement editors: the
// restriction dialog, the inclusion dialog and its strip text, the requirement editor.
// Start-up calls it once; tests call it to drive the real dialogs.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"

namespace ralvenix::editorDieta {

void llenarEnlacesRestricciones(EnlacesEditorDieta& enlaces);

}  // namespace ralvenix::editorDieta
