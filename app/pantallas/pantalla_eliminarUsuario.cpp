#include "pantallas/pantalla_eliminarUsuario.h"

#include <QHBoxLayout>
#include <QLabel>

#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BandaOndulada.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "base/Consola.h"
#include "pantallas/CerrarSesion.h"
#include "pantallas/cuenta/MensajesInicioSesion.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

constexpr const char* kAdvertencia =
    "Al hacer clic en \"Aceptar\", confirmas que deseas eliminar tu cuenta y todos los datos asociados a ella. Esta "
    "acción es irreversible y todos tus datos, incluyendo tu perfil, publicaciones y cualquier otra información "
    "almacenada, serán eliminados permanentemente de nuestro sistema. Si estás seguro de tu decisión, por favor, "
    "procede con cuidado. ¡Gracias por haber sido parte de nuestra comunidad y te deseamos lo mejor en tus futuros "
    "proyectos!";

constexpr const char* kNoSeElimino = "No se pudo eliminar tu cuenta; inténtalo de nuevo.";

BotonSimple* boton(const QString& texto, std::uint32_t fondo, std::uint32_t colorTexto, std::function<void()> accion) {
    OpcionesBotonSimple o;
    o.colorFondo = fondo;
    o.colorText = colorTexto;
    o.fontWeight = 600;
    o.ancho = 150;
    return new BotonSimple(std::move(accion), texto, o);
}

}  // namespace

pantalla_eliminarUsuario::pantalla_eliminarUsuario(plugins::UsuarioNube credencial)
    : PantallaCuenta(QStringLiteral("Elimianr Cuenta"), QStringLiteral("delete_forever"), true, true),
      credencial_(std::move(credencial)) {
    banda()->fijarColorClaro(0xFF97C4B6);
    auto* advertencia = new QLabel(QString::fromUtf8(kAdvertencia));
    advertencia->setTextFormat(Qt::PlainText);
    advertencia->setWordWrap(true);
    advertencia->setAlignment(Qt::AlignCenter);
    advertencia->setStyleSheet(QStringLiteral("font-size: 15px;"));
    agregarWidget(advertencia);
    auto* fila = new QWidget;
    auto* botones = new QHBoxLayout(fila);
    botones->setContentsMargins(0, 18, 0, 0);
    botones->setSpacing(16);
    botones->addStretch(1);
    botones->addWidget(boton(QStringLiteral("Aceptar"), 0xFFA7CC15, 0xFF000000, [this] { iniciarSinEsperar(eliminar()); }));
    botones->addWidget(boton(QStringLiteral("Cancelar"), 0xFFCC1515, 0xFFFFFFFF, [this] { cerrarPantalla(this); }));
    botones->addStretch(1);
    agregarWidget(fila);
    exito_ = agregarCapaExito(QStringLiteral("Tu cuenta de usuario se ha eliminado correctamente"), nullptr);
}

bool pantalla_eliminarUsuario::hecho() const { return exito_->isVisible(); }

QCoro::Task<> pantalla_eliminarUsuario::eliminar() {
    if (enCurso_) co_return;
    enCurso_ = true;
    fijarOcupado(true);
    QPointer<QWidget> viva(this);
    const PuertosPantallas& puertos = puertosPantallas();
    auto autenticacion = puertos.autenticacion;
    const plugins::FuncionesCuenta funciones = puertos.funcionesCuenta();
    const std::string uid = sistemaPantallas().userConfig.idFirebase.value_or(credencial_.uid);

    // 1. The account service removes the account whole, while it still exists: it marks it
    // deleted first (its writes are refused from then on), then removes the sign-in account
    // and every record, and answers 200 only once nothing is left. Until then nothing here
    // changes, so a request that fails can simply be sent again; a clean-up the service left
    // half done it finishes itself.
    std::optional<QString> fallo;
    try {
        const std::string token = co_await autenticacion->tokenIdentidad();
        const plugins::RespuestaFuncion r = co_await funciones.deleteUser(uid, token);
        if (r.estado != 200) fallo = QString::fromStdString(r.cuerpo);
    } catch (const std::exception& e) {
        fallo = QString::fromStdString(mensajeFalloInicioSesion(e));
    }
    if (fallo) {
        if (viva) {
            enCurso_ = false;
            fijarOcupado(false);
            iniciarSinEsperar(showMyDialog(QString::fromUtf8(kNoSeElimino) + QStringLiteral("\n\n") + *fallo, this,
                                           QStringLiteral("ERROR")));
        }
        co_return;
    }

    // 2. The sign-in account is gone: this machine forgets its session.
    try {
        co_await autenticacion->cerrarSesion();
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("La sesión de la cuenta eliminada no se pudo cerrar: ") + e.what(),
                          NivelConsola::aviso);
    }
    if (viva) {
        fijarOcupado(false);
        exito_->mostrar();
    }

    // 3. The pause, then the logout that also removes from this machine every record of the
    // account and its writes still waiting.
    co_await esperarDurante(kPausaAntesDeSalir);
    co_await cerrarSesionYVolverAlInicio(viva, FinDeSesion::eliminarLaCuenta);
}

}  // namespace ralvenix
