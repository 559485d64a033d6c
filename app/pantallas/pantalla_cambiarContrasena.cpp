#include "pantallas/pantalla_cambiarContrasena.h"

#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Validacion/ReglasCampos.h"
#include "pantallas/cuenta/MensajesInicioSesion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
pantalla_cambiarContrasena::pantalla_cambiarContrasena(plugins::UsuarioNube credencial)
    : PantallaCuenta(QStringLiteral("Actualizar Contraseña"), QStringLiteral("lock"), true, true),
      credencial_(std::move(credencial)) {
    pass_ = new CampoTexto(
        cPass_,
        [this](const QString& t) { return reglas::contrasenaNueva(t.toStdString(), cRepetida_.texto().toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu contraseña aquí...."), true));
    repetida_ = new CampoTexto(
        cRepetida_,
        [this](const QString& t) { return reglas::contrasenaNueva(t.toStdString(), cPass_.texto().toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Repite tu contraseña..."), true));
    agregarEncabezado(QStringLiteral("Contraseña"));
    agregarCampo(pass_);
    agregarCampo(repetida_);
    fijarBotonPrincipal(QStringLiteral("Guardar"), [this] { iniciarSinEsperar(guardar()); });
    exito_ = new CapaResultado(this, pixmapIcono(QStringLiteral("check_circle"), 64, QColor(0x4C, 0xAF, 0x50), 2.0),
                               QStringLiteral("Tu contraseña de usuario se ha cambiado correctamente."),
                               [this] { cerrarPantalla(this); });
}

bool pantalla_cambiarContrasena::hecho() const { return exito_->isVisible(); }

QCoro::Task<> pantalla_cambiarContrasena::guardar() {
    if (!formulario().validar()) co_return;
    fijarOcupado(true);
    GuardiaPantalla viva(this);
    auto autenticacion = puertosPantallas().autenticacion;
    std::optional<std::string> error;
    try {
        // The service acts on its current user, the one the re-authentication confirmed.
        co_await autenticacion->cambiarContrasena(cPass_.texto().trimmed().toStdString());
    } catch (const std::exception& e) {
        error = mensajeFalloInicioSesion(e);
    }
    if (!viva) co_return;
    fijarOcupado(false);
    if (error)
        iniciarSinEsperar(showMyDialog(QString::fromStdString(*error), this, QStringLiteral("ERROR")));
    else
        exito_->mostrar();
}

}  // namespace ralvenix
