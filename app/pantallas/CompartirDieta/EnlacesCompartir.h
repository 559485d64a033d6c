#pragma once
// Connects the diet editor's share entries to the share service (its share sheet over the
// main window). Start-up calls it once.

namespace ralvenix {

struct EnlacesEditorDieta;

void enlazarCompartir(EnlacesEditorDieta& enlaces);

}  // namespace ralvenix
