#pragma once
// Logout as the shell, the settings page and the account deletion end a session, in the
// safe order: the listeners stop (the profile's first, then the mirror's), the session
// record is reset, and only then does the store turn to no account; the session state
// takes the signed-out record and the sign-in screen replaces every screen of the frame.
// When a step fails the user stays signed in (the listeners start again) and is told;
// nothing is stored for no account while the shell is open. UI thread only.

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ralvenix {

enum class FinDeSesion {
    cerrar,            // the account's records stay on the machine, unseen
    eliminarLaCuenta,  // the account was deleted in the cloud: its records and waiting writes go
};

// `contexto` names the frame; when it has gone meanwhile, the main frame is used (a
// logout, once done, always ends on sign-in while a frame exists). True once signed out.
QCoro::Task<bool> cerrarSesionYVolverAlInicio(QPointer<QWidget> contexto, FinDeSesion fin = FinDeSesion::cerrar);

// The first half alone: the session ends here and the session state holds the signed-out
// record, the screens stay as they are. True once done. A logout that fails leaves the user
// signed in with the listeners started again; a deleted account's that fails leaves them
// stopped (there is no account to listen to), for the deletion to try again.
QCoro::Task<bool> terminarSesion(FinDeSesion fin);

// The second half: the sign-in screen replaces every screen of the frame of `contexto`
// (the main frame when it has gone).
void volverAlInicio(QPointer<QWidget> contexto);

}  // namespace ralvenix
