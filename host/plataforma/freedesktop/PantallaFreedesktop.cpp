// Whether an X11 or Wayland display can be reached before Qt tries and aborts.
#include <QDir>
#include <QLibraryInfo>
#include <xcb/xcb.h>

#include <cstdlib>

#include "arranque/ComprobacionPantalla.h"
#include "plataforma/Plataforma.h"

namespace ralvenix::host {

namespace {

std::string variable(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor ? valor : "";
}

std::optional<std::string> motivoNoDisponible(const std::string& plataforma) {
    if (plataforma == "xcb") {
        const std::string display = variable("DISPLAY");
        if (display.empty()) return "DISPLAY sin definir";
        xcb_connection_t* conexion = xcb_connect(display.c_str(), nullptr);
        const bool falla = xcb_connection_has_error(conexion) != 0;
        xcb_disconnect(conexion);
        if (falla) return "no se pudo conectar con el servidor X " + display;
        return std::nullopt;
    }
    if (plataforma.rfind("wayland", 0) == 0) {
        if (variable("WAYLAND_DISPLAY").empty()) return "WAYLAND_DISPLAY sin definir";
        // Not installed with Qt's base packages; without it Qt would abort.
        const QDir plataformas(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
        if (plataformas.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return "falta el complemento de Qt para Wayland";
        return std::nullopt;
    }
    return std::nullopt;  // offscreen, vnc, eglfs…: they need no display server
}

}  // namespace

std::optional<std::string> faltaPantallaSistema() {
    EntornoPantalla entorno;
    entorno.qtQpaPlatform = variable("QT_QPA_PLATFORM");
    entorno.tipoSesion = variable("XDG_SESSION_TYPE");
    entorno.escritorio = variable("XDG_CURRENT_DESKTOP") + ":" + variable("XDG_SESSION_DESKTOP");
    return faltaPantalla(entorno, motivoNoDisponible);
}

}  // namespace ralvenix::host
