#pragma once
// A field whose text its rule refused (the message shows under it) is marked as such, so that
// the dialog or screen holding it can hand it the keyboard back: after a refused "Aceptar" or
// "Guardar" the value typed next goes into the field to correct, not to the button. UI
// thread only.

class QWidget;

namespace ralvenix {

// Marks `edicion`, the control the text is typed into, as refused or accepted.
void marcarRechazo(QWidget* edicion, bool rechazado);
bool muestraRechazo(const QWidget* edicion);

// Gives a refused field the focus with its text selected, so that what is typed replaces it:
// the one way every screen and dialog hands the keyboard back to the field it refused.
// `campo` is the control typed into or a field holding one (a kit CampoTexto).
void enfocarRechazo(QWidget* campo);

// Gives the keyboard back to the first refused field under `raiz` that the user can reach,
// in the order Tab follows; false when none shows a refusal. Dialogs call it after their
// main button, screens after an action that a field's value stopped.
bool enfocarPrimerRechazo(QWidget* raiz);

}  // namespace ralvenix
