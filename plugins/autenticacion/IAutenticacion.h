#pragma once
// The sign-in service as the program uses it. One user is signed in at a time per client;
// the session outlives the program (kept in secure storage) until signed out or replaced.
// Refusals raise ErrorNube with the service's code: "invalid-credential" (wrong e-mail or
// password), "too-many-requests" (too many failed tries), "invalid-email",
// "weak-password", "requires-recent-login", "no-current-user", "unavailable",
// "user-not-found" (a renewal found the account gone).

#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins {

struct UsuarioNube {
    std::string uid;
    std::string correo;
    bool operator==(const UsuarioNube&) const = default;
};

class IAutenticacion {
public:
    virtual ~IAutenticacion() = default;

    // Signs in and makes that user the current one (replacing any other).
    virtual QCoro::Task<UsuarioNube> iniciarSesion(std::string correo, std::string contrasena) = 0;

    // Checks the current user's own password again without switching accounts; raises
    // "invalid-credential" for a wrong password or another account's e-mail.
    virtual QCoro::Task<UsuarioNube> reautenticar(std::string correo, std::string contrasena) = 0;

    virtual std::optional<UsuarioNube> usuarioActual() const = 0;

    // The id of the account whose session ended here because the service no longer has that
    // account (it was deleted, here or elsewhere), as the last renewal of the session found;
    // none while no renewal found that. A session ended for any other reason (a password
    // changed elsewhere) names nothing: its account and what this machine keeps of it stay.
    virtual std::optional<std::string> cuentaEliminada() const { return std::nullopt; }

    // The current user's identity token for other services (account functions); empty
    // when nobody is signed in. Renewed before it expires.
    virtual QCoro::Task<std::string> tokenIdentidad() = 0;

    // Sends the password-reset e-mail. An unknown address is not reported.
    virtual QCoro::Task<> enviarCorreoRestablecimiento(std::string correo) = 0;

    // Sets a new password with the code of a password-reset e-mail. Only a service whose
    // reset e-mails carry a code (the embedded backend) offers it; the others raise
    // "unimplemented". A wrong, used or expired code raises "invalid-argument".
    virtual QCoro::Task<> restablecerContrasena(std::string codigo, std::string nueva) {
        (void)codigo;
        (void)nueva;
        throw ErrorNube(codigoNube::kNoImplementado, "este servicio no restablece contraseñas por código");
        co_return;
    }

    // Both act on the current user and need a sign-in or re-authentication in the last
    // five minutes ("requires-recent-login").
    virtual QCoro::Task<> cambiarContrasena(std::string nueva) = 0;
    // Deletes the sign-in account and signs out. Returns the deleted account's last
    // identity token: the proof the account service's deleteUser asks for.
    virtual QCoro::Task<std::string> eliminarUsuario() = 0;

    virtual QCoro::Task<> cerrarSesion() = 0;
};

}  // namespace ralvenix::plugins
