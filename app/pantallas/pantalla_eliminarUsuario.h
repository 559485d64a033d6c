#pragma once
// The deletion of the signed-in account, opened after a re-authentication with its result
// (`credencial`): the warning, "Aceptar" and "Cancelar". "Aceptar" asks the account
// service to remove the account whole (sign-in account and records) and waits for it; a
// refusal or a failure shows "ERROR" and leaves the screen ready to try again. Once the
// service confirmed (or the session's renewal found the account already gone: a retry
// after a lost answer), the local logout removes the account's records here, this machine
// forgets the session, and only then the success panel shows; three seconds later the
// sign-in screen follows, whether this screen is still shown or not. UI thread only.

#include <chrono>

#include <qcoro/qcorotask.h>

#include "autenticacion/IAutenticacion.h"
#include "pantallas/cuenta/PantallaCuenta.h"

namespace ralvenix {

class CapaResultado;

class pantalla_eliminarUsuario : public PantallaCuenta {
public:
    explicit pantalla_eliminarUsuario(plugins::UsuarioNube credencial);

    // "Aceptar" to the end (the sign-in screen); tests await it.
    QCoro::Task<> eliminar();

    bool hecho() const;
    // The pause between the outcome and the logout.
    static constexpr std::chrono::milliseconds kPausaAntesDeSalir{3000};

private:
    plugins::UsuarioNube credencial_;
    CapaResultado* exito_;
    bool enCurso_ = false;
};

}  // namespace ralvenix
