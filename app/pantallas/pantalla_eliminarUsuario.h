#pragma once
// The deletion of the signed-in account, opened after a re-authentication with its result
// (`credencial`): the warning, "Aceptar" and "Cancelar". "Aceptar" deletes the sign-in
// account (a refusal shows "ERROR" and changes nothing), then asks the account service to
// remove the account's data with the deleted account's last token and waits for it: the
// success panel shows only when it answers 200, otherwise "ERROR" with its answer. Three
// seconds later the local logout and the sign-in screen follow, whether this screen is
// still shown or not. UI thread only.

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
