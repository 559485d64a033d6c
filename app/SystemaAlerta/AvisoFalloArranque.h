#pragma once
// A start-up that cannot go on, told on screen: the kit's error dialog over an empty screen
// in the host's view, so the user reads why (in Spanish) in the window the program would
// have opened. UI thread only.

#include <QString>
#include <functional>

class QWidget;

namespace ralvenix {

// Shows "Ralvenix no pudo arrancar." and `motivo` in the kit's error dialog, over an empty
// screen of the frame in `vista` (a frame is placed there when it has none); `alCerrar`
// runs once the dialog has closed, by any of its ways.
void mostrarFalloArranque(QWidget* vista, const QString& motivo, std::function<void()> alCerrar);

}  // namespace ralvenix
