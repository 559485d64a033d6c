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
constexpr const char* kNoSeBorraronLosDatos =
    "Tu cuenta se eliminó, pero sus datos no se pudieron borrar de este equipo; pulsa \"Aceptar\" para intentarlo "
    "de nuevo.";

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
    const auto cuentaYaEliminada = [&] { return !uid.empty() && autenticacion->cuentaEliminada() == uid; };

    // 1. The account service removes the account whole, while it still exists: it marks it
    // deleted first (its writes are refused from then on), then removes the sign-in account
    // and every record, and answers 200 only once nothing is left. Until then nothing here
    // changes, so a request that fails can simply be sent again; a clean-up the service left
    // half done it finishes itself. A request whose answer was lost may have done it all:
    // the session's renewal then finds the account gone, and that is the confirmation.
    std::optional<QString> fallo;
    try {
        const std::string token = co_await autenticacion->tokenIdentidad();
        if (!cuentaYaEliminada()) {
            const plugins::RespuestaFuncion r = co_await funciones.deleteUser(uid, token);
            if (r.estado != 200 && !cuentaYaEliminada())
                fallo = QString::fromUtf8(kNoSeElimino) + QStringLiteral("\n\n") + QString::fromStdString(r.cuerpo);
        }
    } catch (const std::exception& e) {
        if (!cuentaYaEliminada())
            fallo = QString::fromUtf8(kNoSeElimino) + QStringLiteral("\n\n") +
                    QString::fromStdString(mensajeFalloInicioSesion(e));
    }
    if (!fallo) {
        // 2. Before the screen says so, this machine lets go of the account: its records and
        // its writes still waiting leave the store, and the session record is signed out. A
        // program closed from here on starts on sign-in. Should this fail, the session is
        // kept (it can only be renewed into "the account is gone"), so that the next try, or
        // the next start, finishes it.
        const bool soltada = co_await terminarSesion(FinDeSesion::eliminarLaCuenta);
        if (!soltada) fallo = QString::fromUtf8(kNoSeBorraronLosDatos);
    }
    if (fallo) {
        if (viva) {
            enCurso_ = false;
            fijarOcupado(false);
            iniciarSinEsperar(showMyDialog(*fallo, this, QStringLiteral("ERROR")));
        }
        co_return;
    }

    // 3. The account's sign-in session here goes too.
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

    // 4. The pause, then the sign-in screen.
    co_await esperarDurante(kPausaAntesDeSalir);
    volverAlInicio(viva);
}

}  // namespace ralvenix
