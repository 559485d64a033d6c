/*
 * Sets a new password for the signed-in account. The constructor assembles the form with
 * PantallaCuenta's helpers, "Guardar" starts guardar(), and that hands both the service call and
 * the success panel to the base class, so the panel is what marks the change as done and closes
 * the screen.
 */
#include "pantallas/pantalla_cambiarContrasena.h"

#include <tuple>

#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Validacion/ReglasCampos.h"
#include "pantallas/cuenta/MensajesInicioSesion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
pantalla_cambiarContrasena::pantalla_cambiarContrasena(plugins::UsuarioNube credencial)
    : PantallaCuenta(QStringLiteral("Actualizar Contraseña"), QStringLiteral("lock"), true, true),
      credencial_(std::move(credencial)) {
    std::tie(pass_, repetida_) = agregarContrasenaNueva(cPass_, cRepetida_);
    fijarBotonPrincipal(QStringLiteral("Guardar"), [this] { iniciarSinEsperar(guardar()); });
    exito_ = agregarCapaExito(QStringLiteral("Tu contraseña de usuario se ha cambiado correctamente."),
                              [this] { cerrarPantalla(this); });
}

// Read from the panel itself, so there is no second flag to keep in step with it.
bool pantalla_cambiarContrasena::hecho() const { return exito_->isVisible(); }

QCoro::Task<> pantalla_cambiarContrasena::guardar() {
    // The service acts on its current user, the one the re-authentication confirmed.
    const auto cambiar = [this](plugins::IAutenticacion& a) {
        // Trimmed before sending: " clave1 " goes out as "clave1".
        return a.cambiarContrasena(cPass_.texto().trimmed().toStdString());
    };
    co_await ejecutarEnInicioSesion(cambiar, exito_);
}

}  // namespace ralvenix
