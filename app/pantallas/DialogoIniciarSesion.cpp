#include "pantallas/DialogoIniciarSesion.h"

#include <QLabel>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Validacion/ReglasCampos.h"
#include "pantallas/cuenta/AccionesCuenta.h"
#include "pantallas/cuenta/PantallaCambioPerfil.h"
#include "pantallas/pantalla_cambiarContrasena.h"
#include "pantallas/pantalla_eliminarUsuario.h"
#include "servicios/api/LimiteTiempo.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

std::unique_ptr<QWidget> pantallaPara(cuenta::DestinoCambio destino, const plugins::UsuarioNube& credencial) {
    using enum cuenta::DestinoCambio;
    switch (destino) {
        case nombre: return pantalla_cambiarNombre();
        case correo: return pantalla_cambiarCorreo();
        case telefono: return pantalla_cambiarTelefono();
        case contrasena: return std::make_unique<pantalla_cambiarContrasena>(credencial);
        case eliminar: return std::make_unique<pantalla_eliminarUsuario>(credencial);
        case ninguno: break;
    }
    return nullptr;
}

}  // namespace

DialogoIniciarSesion::DialogoIniciarSesion(const QString& cambio, QWidget* pantalla)
    : cambio_(cambio), pantalla_(pantalla) {
    titulo_ = new QLabel(QStringLiteral("Iniciar Sesión"), this);
    titulo_->setAlignment(Qt::AlignCenter);
    introduccion_ = new QLabel(QString::fromStdString(cuenta::introduccionReautenticacion(cambio.toStdString())), this);
    introduccion_->setTextFormat(Qt::PlainText);
    introduccion_->setWordWrap(true);
    correo_ = new CampoTexto(
        cCorreo_, [](const QString& t) { return reglas::correoRequerido(t.toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu correo aquí..."), false, Qt::ImhEmailCharactersOnly), this);
    contrasena_ = new CampoTexto(
        cContrasena_, [](const QString& t) { return reglas::contrasenaReautenticacion(t.toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu contraseña aquí..."), true), this);
    OpcionesBotonSimple o;
    o.colorFondo = 0xFFA7CC15;
    o.ajustarAlPadre = true;
    o.fontWeight = 600;
    auto* botonContinuar =
        new BotonSimple([this] { iniciarSinEsperar(continuar()); }, QStringLiteral("Continuar"), o, this);
    for (QWidget* w : std::initializer_list<QWidget*>{titulo_, introduccion_, correo_, contrasena_, botonContinuar})
        disposicion()->addWidget(w);
    formulario_.agregar(correo_);
    formulario_.agregar(contrasena_);
    formulario_.fijarBotonPrincipal(botonContinuar);
    fijarBotonPrincipal(botonContinuar);
    setMinimumWidth(320);
    setMaximumWidth(440);
}

void DialogoIniciarSesion::abrir(QWidget* pantalla, const QString& cambio) {
    mostrarEnVentana(pantalla, std::make_unique<DialogoIniciarSesion>(cambio, pantalla));
}

QCoro::Task<> DialogoIniciarSesion::continuar() {
    if (comprobando_) co_return;  // no busy layer: a second press would open the screen twice
    formulario_.quitarFoco();
    if (!formulario_.validar()) co_return;
    comprobando_ = true;
    QPointer<DialogoIniciarSesion> vivo(this);
    const PuertosPantallas& puertos = puertosPantallas();
    auto autenticacion = puertos.autenticacion;
    const auto limite = puertos.limites.inicioSesion;
    plugins::UsuarioNube usuario;
    std::optional<std::string> mensaje;
    try {
        usuario = co_await conLimiteDeTiempo(autenticacion->reautenticar(cCorreo_.texto().trimmed().toStdString(),
                                                                         cContrasena_.texto().trimmed().toStdString()),
                                             limite);
    } catch (const std::exception& e) {
        mensaje = cuenta::mensajeFalloReautenticacion(e);
    }
    if (!vivo || cerrado()) co_return;  // closed by a tap outside meanwhile
    comprobando_ = false;
    if (mensaje) {
        iniciarSinEsperar(showMyDialog(QString::fromStdString(*mensaje), this, QStringLiteral("ERROR")));
        co_return;
    }
    QPointer<QWidget> pantalla = pantalla_;
    const std::string cambio = cambio_.toStdString();
    cerrarSinValor();
    if (usuario.uid != sistemaPantallas().userConfig.idFirebase.value_or("")) {
        iniciarSinEsperar(showMyDialog(QString::fromUtf8(cuenta::kUsuarioIncorrecto), pantalla,
                                       QStringLiteral("ERROR")));
        co_return;
    }
    if (!pantalla) co_return;
    if (std::unique_ptr<QWidget> siguiente = pantallaPara(cuenta::destinoDe(cambio), usuario))
        abrirEncima(pantalla, std::move(siguiente));
}

void DialogoIniciarSesion::aplicarTema(bool oscuro) {
    const QString color = colorTextoTema(oscuro).name();
    titulo_->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: 600;").arg(color));
    introduccion_->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(color));
}

}  // namespace ralvenix
