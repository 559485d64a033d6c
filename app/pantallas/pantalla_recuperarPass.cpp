/*
 * Requests the password reset e-mail and, where the panel offers it, completes the reset with a
 * code. solicitar() leaves the call and the sent panel to PantallaCuenta, while
 * restablecerConCodigo() runs its own sequence: dialog, lock, service call, then either an error
 * or a notice and the closing of the screen.
 */
#include "pantallas/pantalla_recuperarPass.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Validacion/ReglasCampos.h"
#include "pantallas/cuenta/DialogoCodigoRestablecimiento.h"
#include "pantallas/cuenta/MensajesInicioSesion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
pantalla_recuperarPass::pantalla_recuperarPass(QWidget* padre)
    : PantallaCuenta(QStringLiteral("Recuperar Contraseña"), QStringLiteral("account_circle"), true, false) {
    // The base constructor is given no parent, so it is set here.
    setParent(padre);
    correo_ = new CampoTexto(
        cCorreo_, [](const QString& t) { return reglas::correoRequerido(t.toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu correo aquí..."), false, Qt::ImhEmailCharactersOnly));
    agregarEncabezado(QStringLiteral("Correo electrónico"));
    agregarCampo(correo_);
    fijarBotonPrincipal(QStringLiteral("Continuar"), [this] { iniciarSinEsperar(solicitar()); });
    enviado_ = new CapaResultado(
        this, imagenRecurso(QStringLiteral("images/icons/mail-send.svg"), QSize(96, 96)),
        QStringLiteral("Te hemos enviado un correo con las instrucciones para la recuperación de tu cuenta. Por favor, "
                       "revisa tu bandeja de entrada. ¡Gracias!\""),
        [this] { cerrarPantalla(this); });
    // Without the embedded backend codigo_ stays null, so callers of botonCodigo() must expect
    // that.
    if (puertosPantallas().backendEmbebido())
        codigo_ = enviado_->agregarBotonTexto(QStringLiteral("Ya tengo un código"),
                                              [this] { iniciarSinEsperar(restablecerConCodigo()); });
}

bool pantalla_recuperarPass::enviado() const { return enviado_->isVisible(); }

QCoro::Task<> pantalla_recuperarPass::solicitar() {
    const auto enviar = [this](plugins::IAutenticacion& a) {
        return a.enviarCorreoRestablecimiento(cCorreo_.texto().trimmed().toStdString());
    };
    // The lambda lives in this coroutine's frame, so it and the page pointer it captures stay in
    // place until the awaited call ends.
    co_await ejecutarEnInicioSesion(enviar, enviado_);
}

QCoro::Task<> pantalla_recuperarPass::restablecerConCodigo() {
    GuardiaPantalla viva(this);
    auto respuesta = co_await abrirDialogo<CodigoYContrasena>(this, std::make_unique<DialogoCodigoRestablecimiento>());
    // A dialog closed without an answer ends here, before the page is locked or anything is sent.
    if (!viva || !respuesta) co_return;
    fijarOcupado(true);
    auto autenticacion = puertosPantallas().autenticacion;
    // Filled by the handler and shown only after the guard has been tested, as the page may have
    // gone during the call.
    std::optional<std::string> error;
    try {
        co_await autenticacion->restablecerContrasena(respuesta->codigo, respuesta->contrasena);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!viva) co_return;
    // Unlocked on both outcomes. After an error the page stays open, so the code can be entered
    // again.
    fijarOcupado(false);
    if (error) {
        iniciarSinEsperar(showMyDialog(QString::fromStdString(*error), this, QStringLiteral("ERROR")));
        co_return;
    }
    MostrarAlerta::exito(this, QStringLiteral("Contraseña restablecida; inicia sesión con la nueva."));
    cerrarPantalla(this);
}

}  // namespace ralvenix
