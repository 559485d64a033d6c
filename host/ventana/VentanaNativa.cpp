/*
 * Runs the owner's handling from inside the widget's own event function and destructor, ahead of
 * Qt's part of each.
 */
#include "ventana/VentanaNativa.h"

#include "ventana/Win32Window.h"

namespace ralvenix::host {

VentanaNativa::VentanaNativa(Win32Window& propietario) : propietario_(propietario) {
    // Closing by the user therefore reaches the destructor below, and through it the owner.
    setAttribute(Qt::WA_DeleteOnClose);
}

VentanaNativa::~VentanaNativa() { propietario_.HandleDestroy(); }

bool VentanaNativa::event(QEvent* evento) {
    propietario_.HandleMessage(*evento);
    return QWidget::event(evento);
}

}  // namespace ralvenix::host
