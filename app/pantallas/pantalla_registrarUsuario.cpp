/*
 * Gathers the data of a new account and sends them in a single createUser request. The text fields
 * write to their controllers, while the phone and species controls report through callbacks into
 * telefonoReportado_ and especie_; validateUserv2() reads them all when the request is made.
 * PantallaCuenta's enviarSolicitud() runs it and is given the success panel.
 */
#include "pantallas/pantalla_registrarUsuario.h"

#include <tuple>

#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Validacion/ReglasCampos.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
pantalla_registrarUsuario::pantalla_registrarUsuario(QWidget* padre)
    : PantallaCuenta(QStringLiteral("Crear cuenta"), QStringLiteral("images/icons/icon-maiz.svg"), false, true) {
    setParent(padre);
    nombre_ = new CampoTexto(
        cNombre_, [](const QString& t) { return reglas::nombreRegistro(t.toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu nombre aquí...")));
    correo_ = new CampoTexto(
        cCorreo_, [](const QString& t) { return reglas::correoRequerido(t.toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu correo aquí...")));
    agregarEncabezado(QStringLiteral("Nombre"));
    agregarCampo(nombre_);
    agregarEncabezado(QStringLiteral("Correo electrónico"));
    agregarCampo(correo_);
    std::tie(pass_, repetida_) = agregarContrasenaNueva(cPass_, cRepetida_);
    agregarEncabezado(QStringLiteral("Telefono"), QStringLiteral(" (Opcional)"));
    // The request uses the number reported here, not the text in cTelefono_. The callback's second
    // argument is ignored.
    telefono_ =
        new ZilQ_TextInput_Phone(cTelefono_, [this](const std::string& e164, bool) { telefonoReportado_ = e164; });
    agregarWidget(telefono_);
    // agregarWidget() receives the whole phone control, so its inner field is registered with the
    // form separately.
    formulario().agregar(telefono_->campo());
    agregarEncabezado(QStringLiteral("Especie"));
    agregarWidget(new ZilQ_DropdownButton({QStringLiteral("Ganado Engorda"), QStringLiteral("Ganado Lechero"),
                                           QStringLiteral("Ovinos"), QStringLiteral("Otro")},
                                          [this](const QString& e) { especie_ = e; }));
    fijarBotonPrincipal(QStringLiteral("Registrar Cuenta"), [this] { iniciarSinEsperar(validateUserv2()); });
    exito_ = agregarCapaExito(QStringLiteral("Cuenta creada correctamente."), [this] { cerrarPantalla(this); });
}

bool pantalla_registrarUsuario::cuentaCreada() const { return exito_->isVisible(); }

QCoro::Task<> pantalla_registrarUsuario::validateUserv2() {
    // A coroutine lambda keeps its captures in the lambda object, not in its own frame. `crear`
    // must therefore outlive the request, which it does as a local of the coroutine that awaits
    // it; passing it on to something not awaited would break that.
    const auto crear = [this]() -> QCoro::Task<plugins::RespuestaFuncion> {
        const plugins::FuncionesCuenta funciones = puertosPantallas().funcionesCuenta();
        // The typed values are trimmed, so " Ana " is sent as "Ana"; the species goes as the list
        // reported it.
        auto r = co_await funciones.createUser(
            cCorreo_.texto().trimmed().toStdString(), cPass_.texto().trimmed().toStdString(),
            cNombre_.texto().trimmed().toStdString(),
            QString::fromStdString(telefonoReportado_).trimmed().toStdString(), especie_.toStdString());
        co_return r;
    };
    co_await enviarSolicitud(crear, exito_);
}

}  // namespace ralvenix
