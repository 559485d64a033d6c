#pragma once
// Whether the window system Qt is going to use can be reached. Qt aborts the process when
// none of its platforms can start, so the host asks first and ends with a message instead.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ralvenix::host {

// What decides which window system Qt picks.
struct EntornoPantalla {
    std::string qtQpaPlatform;    // QT_QPA_PLATFORM: one name or a list separated by ";"
    std::string tipoSesion;       // XDG_SESSION_TYPE
    std::string escritorio;       // XDG_CURRENT_DESKTOP and XDG_SESSION_DESKTOP, joined
    std::string plataformaPorDefecto = "xcb";
};

// The platform names Qt will try, in order, without their ":options".
std::vector<std::string> plataformasQt(const EntornoPantalla& entorno);

// Why a platform cannot start, or nothing when it can.
using MotivoNoDisponible = std::function<std::optional<std::string>(const std::string& plataforma)>;

// The message to end with when none of the platforms can start, or nothing when one can.
std::optional<std::string> faltaPantalla(const EntornoPantalla& entorno, const MotivoNoDisponible& motivo);

}  // namespace ralvenix::host
