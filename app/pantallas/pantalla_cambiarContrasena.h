#pragma once
// The password change of the signed-in account, opened after a re-authentication with its
// result (`credencial`): the new password twice, "Guardar", and the success panel. A refused
// or unanswered change shows "ERROR" and leaves the password as it was. UI thread only.

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "autenticacion/IAutenticacion.h"
#include "pantallas/cuenta/PantallaCuenta.h"

namespace ralvenix {

class CapaResultado;

class pantalla_cambiarContrasena : public PantallaCuenta {
public:
    explicit pantalla_cambiarContrasena(plugins::UsuarioNube credencial);

    QCoro::Task<> guardar();

    CampoTexto* campoContrasena() const { return pass_; }
    CampoTexto* campoRepetida() const { return repetida_; }
    bool hecho() const;

private:
    plugins::UsuarioNube credencial_;
    ControladorTexto cPass_, cRepetida_;
    CampoTexto* pass_;
    CampoTexto* repetida_;
    CapaResultado* exito_;
};

}  // namespace ralvenix
