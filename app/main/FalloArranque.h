#pragma once
// A start-up that cannot go on. The reason always goes to the console; when the program
// has a screen to show it on (not the offscreen or minimal platform, not a scripted run
// with RALVENIX_CERRAR_TRAS_PRIMER_CUADRO), the window opens on the kit's error dialog
// saying it (`primeraPantallaLista` shows the window), and the program ends with `codigo`
// once the dialog or the window is closed. UI thread only.

#include <functional>
#include <string>

class QWidget;

namespace ralvenix {

void detenerArranque(QWidget* vista, const std::function<void()>& primeraPantallaLista, const std::string& mensaje,
                     int codigo);

}  // namespace ralvenix
