#pragma once
// Back from a screen whose edits are not stored yet: without changes it closes at once; with
// them it asks first ("Descartar cambios", `pregunta`), starting on "Cancelar" since what is
// discarded cannot be had back, and closes only on "Aceptar". `volviendo` keeps a second
// press from asking twice; it is left alone once the screen has gone. UI thread only.

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace ralvenix {

QCoro::Task<> volverConCambios(QWidget* pantalla, bool cambiada, bool& volviendo, QString pregunta);

}  // namespace ralvenix
