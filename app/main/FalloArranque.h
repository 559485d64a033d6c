#pragma once
// A start-up that cannot go on. The reason always goes to the console; when the program
// has a screen to show it on (not the offscreen or minimal platform, not a scripted run
// with RALVENIX_CERRAR_TRAS_PRIMER_CUADRO), a message box says it too, and the program
// ends with `codigo` once the box is closed. UI thread only.

#include <string>

namespace ralvenix {

void detenerArranque(const std::string& mensaje, int codigo);

}  // namespace ralvenix
