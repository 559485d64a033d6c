#pragma once
// Password recovery: the e-mail field and "Continuar", which asks the sign-in service to
// send the reset e-mail and then shows the sent panel; its "Continuar" closes the screen.
// A failed request shows one "ERROR" dialog and keeps the field. When the embedded backend
// serves (its e-mails carry a code and there is no reset page), the panel also offers
// "Ya tengo un código": the code and the new password twice complete the reset here.

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "pantallas/cuenta/PantallaCuenta.h"

class QAbstractButton;

namespace ralvenix {

class CampoTexto;
class CapaResultado;

class pantalla_recuperarPass : public PantallaCuenta {
public:
    explicit pantalla_recuperarPass(QWidget* padre = nullptr);

    QCoro::Task<> solicitar();
    // Opens the code dialog and completes the reset with what it answers.
    QCoro::Task<> restablecerConCodigo();

    CampoTexto* campoCorreo() const { return correo_; }
    bool enviado() const;
    QAbstractButton* botonCodigo() const { return codigo_; }

private:
    ControladorTexto cCorreo_;
    CampoTexto* correo_;
    CapaResultado* enviado_;
    QAbstractButton* codigo_ = nullptr;
};

}  // namespace ralvenix
