#pragma once
// The modal error dialog of the account screens: a centred title and message and one
// "Aceptar" button, the only way to close it (a tap outside and Escape do nothing).
// Completes, with no value, when it has been closed. The message is shown as plain text.

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace ralvenix {

QCoro::Task<> showMyDialog(const QString& mensaje, QWidget* contexto, const QString& titulo);

}  // namespace ralvenix
