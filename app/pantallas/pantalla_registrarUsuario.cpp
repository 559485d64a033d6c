#include "pantallas/pantalla_registrarUsuario.h"

#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/ZilQ_TextInput_Phone.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Validacion/ReglasCampos.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

AspectoCampo campoRelleno(const QString& pista, bool oculto = false) {
    AspectoCampo a;
    a.etiqueta = pista;
    a.rellenoOscuro = 0xFF282D33;
    a.rellenoClaro = 0xFFEBE7E7;
    a.oculto = oculto;
    a.lineasMensaje = oculto ? 10 : 3;
    return a;
}

}  // namespace

pantalla_registrarUsuario::pantalla_registrarUsuario(QWidget* padre)
    : PantallaCuenta(QStringLiteral("Crear cuenta"), QStringLiteral("images/icons/icon-maiz.svg"), false, true) {
    setParent(padre);
    nombre_ = new CampoTexto(
        cNombre_, [](const QString& t) { return reglas::nombreRegistro(t.toStdString()); },
        campoRelleno(QStringLiteral("Ingresa tu nombre aquí...")));
    correo_ = new CampoTexto(
        cCorreo_, [](const QString& t) { return reglas::correoRequerido(t.toStdString()); },
        campoRelleno(QStringLiteral("Ingresa tu correo aquí...")));
    pass_ = new CampoTexto(
        cPass_,
        [this](const QString& t) { return reglas::contrasenaNueva(t.toStdString(), cRepetida_.texto().toStdString()); },
        campoRelleno(QStringLiteral("Ingresa tu contraseña aquí...."), true));
    repetida_ = new CampoTexto(
        cRepetida_,
        [this](const QString& t) { return reglas::contrasenaNueva(t.toStdString(), cPass_.texto().toStdString()); },
        campoRelleno(QStringLiteral("Repite tu contraseña..."), true));
    agregarEncabezado(QStringLiteral("Nombre"));
    agregarCampo(nombre_);
    agregarEncabezado(QStringLiteral("Correo electrónico"));
    agregarCampo(correo_);
    agregarEncabezado(QStringLiteral("Contraseña"));
    agregarCampo(pass_);
    agregarCampo(repetida_);
    agregarEncabezado(QStringLiteral("Telefono"), QStringLiteral(" (Opcional)"));
    telefono_ =
        new ZilQ_TextInput_Phone(cTelefono_, [this](const std::string& e164, bool) { telefonoReportado_ = e164; });
    agregarWidget(telefono_);
    formulario().agregar(telefono_->campo());
    agregarEncabezado(QStringLiteral("Especie"));
    agregarWidget(new ZilQ_DropdownButton({QStringLiteral("Ganado Engorda"), QStringLiteral("Ganado Lechero"),
                                           QStringLiteral("Ovinos"), QStringLiteral("Otro")},
                                          [this](const QString& e) { especie_ = e; }));
    fijarBotonPrincipal(QStringLiteral("Registrar Cuenta"), [this] { iniciarSinEsperar(validateUserv2()); });
    exito_ = new CapaResultado(this, pixmapIcono(QStringLiteral("check_circle"), 64, QColor(0x4C, 0xAF, 0x50), 2.0),
                               QStringLiteral("Cuenta creada correctamente."), [this] { cerrarPantalla(this); });
}

bool pantalla_registrarUsuario::cuentaCreada() const { return exito_->isVisible(); }

QCoro::Task<> pantalla_registrarUsuario::validateUserv2() {
    if (!formulario().validar()) co_return;
    fijarOcupado(true);
    GuardiaPantalla viva(this);
    const plugins::FuncionesCuenta funciones = puertosPantallas().funcionesCuenta();
    std::optional<QString> error;
    bool creada = false;
    try {
        const plugins::RespuestaFuncion r = co_await funciones.createUser(
            cCorreo_.texto().trimmed().toStdString(), cPass_.texto().trimmed().toStdString(),
            cNombre_.texto().trimmed().toStdString(),
            QString::fromStdString(telefonoReportado_).trimmed().toStdString(), especie_.toStdString());
        if (r.estado == 200)
            creada = true;
        else
            error = QString::fromStdString(r.cuerpo);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (!viva) co_return;
    fijarOcupado(false);
    if (creada) exito_->mostrar();
    if (error) iniciarSinEsperar(showMyDialog(*error, this, QStringLiteral("ERROR")));
}

}  // namespace ralvenix
