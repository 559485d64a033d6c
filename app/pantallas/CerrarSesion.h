#pragma once
// Logout as the shell, the settings page and the account deletion end a session: the local
// clean-up (which stops the mirror), the stored session record back into the session state,
// and the sign-in screen in place of every screen of the frame. UI thread only.

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ralvenix {

// `contexto` names the frame; when it has gone meanwhile, the main frame is used (a
// logout, once started, always ends on sign-in while a frame exists).
QCoro::Task<> cerrarSesionYVolverAlInicio(QPointer<QWidget> contexto);

}  // namespace ralvenix
