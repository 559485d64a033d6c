// The desktop's colour-scheme preference on freedesktop systems, and the title bar's mode
// on X11.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "plataforma/Plataforma.h"
#include "plataforma/freedesktop/ObservadorTemaPortal.h"
#include "plataforma/freedesktop/PortalEscritorio.h"

namespace ralvenix::host {

namespace {

// A portal that does not answer must not hold the start-up back for long.
constexpr int kEsperaPortalMs = 1000;
constexpr int kEsperaGsettingsMs = 2000;

std::optional<ModoTema> leerDelPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    // ReadOne answers the value in one variant; the older Read wraps it in a second one.
    for (const auto& metodo : {QStringLiteral("ReadOne"), QStringLiteral("Read")}) {
        QDBusMessage llamada = QDBusMessage::createMethodCall(kServicioPortal, kRutaPortal, kInterfazAjustes, metodo);
        llamada << kEspacioApariencia << kClaveEsquemaColor;
        const QDBusMessage respuesta = bus.call(llamada, QDBus::Block, kEsperaPortalMs);
        if (respuesta.type() != QDBusMessage::ReplyMessage || respuesta.arguments().isEmpty()) continue;
        QVariant valor = respuesta.arguments().constFirst();
        while (valor.metaType() == QMetaType::fromType<QDBusVariant>()) valor = qvariant_cast<QDBusVariant>(valor).variant();
        bool esNumero = false;
        const uint numero = valor.toUInt(&esNumero);
        if (esNumero) return modoDesdeEsquemaColor(numero);
    }
    return std::nullopt;
}

std::optional<ModoTema> leerDeGsettings() {
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"),
                    {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")});
    if (!gsettings.waitForFinished(kEsperaGsettingsMs) || gsettings.exitStatus() != QProcess::NormalExit ||
        gsettings.exitCode() != 0) {
        gsettings.kill();
        gsettings.waitForFinished(kEsperaGsettingsMs);
        return std::nullopt;
    }
    return modoDesdeGsettings(gsettings.readAllStandardOutput().toStdString());
}

xcb_atom_t atomo(xcb_connection_t* conexion, const char* nombre) {
    const auto consulta = xcb_intern_atom(conexion, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> respuesta(
        xcb_intern_atom_reply(conexion, consulta, nullptr), &std::free);
    return respuesta ? respuesta->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

std::optional<ModoTema> leerModoTemaSistema() {
    if (auto modo = leerDelPortal()) return modo;
    return leerDeGsettings();
}

// On X11 the window manager draws the title bar; the GTK theme variant property asks it for
// the dark or light one (honoured by GNOME's and other GTK-aware window managers). Wayland's
// client-side decorations of Qt 6.4 cannot be themed, so nothing is done there.
void aplicarModoBarraTitulo(QWidget& ventana, ModoTema modo) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* conexion = x11->connection();
    const xcb_atom_t variante = atomo(conexion, "_GTK_THEME_VARIANT");
    const xcb_atom_t utf8 = atomo(conexion, "UTF8_STRING");
    if (variante == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const std::string valor = modo == ModoTema::oscuro ? "dark" : "light";
    xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ventana.winId()), variante, utf8, 8,
                        static_cast<uint32_t>(valor.size()), valor.data());
    xcb_flush(conexion);
}

void observarCambiosTemaSistema(QWidget& ventana, std::function<void()> alCambiar) {
    if (!QDBusConnection::sessionBus().isConnected()) return;
    new ObservadorTemaPortal(std::move(alCambiar), &ventana);
}

}  // namespace ralvenix::host
