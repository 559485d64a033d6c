#pragma once
// A field whose text its rule refused (the message shows under it) is marked as such, so that
// the dialog holding it can hand it the keyboard back: after a refused "Aceptar" the value
// typed next goes into the field to correct, not to the button. UI thread only.

class QWidget;

namespace ralvenix {

// Marks `edicion`, the control the text is typed into, as refused or accepted.
void marcarRechazo(QWidget* edicion, bool rechazado);
bool muestraRechazo(const QWidget* edicion);

// Gives a refused field the focus with its text selected, so that what is typed replaces it.
void enfocarRechazo(QWidget* edicion);

}  // namespace ralvenix
