#pragma once
// The one local record of the session and user settings: who is signed in (cloud user id
// and a copy of the profile), the session state that picks the first screen, theme and
// rotation, the dates up to which the shared catalogues were applied, and the version
// check's counter and results. Stored under local id 1.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/FechaHora.h"
#include "base/IdLocal.h"

namespace ralvenix {

// Values of `status`.
inline constexpr const char* kEstadoFirstIntoApp = "firstIntoApp";
inline constexpr const char* kEstadoUserLogin = "userLogin";
inline constexpr const char* kEstadoUserNotLogin = "userNotLogin";

struct UserConfig {
    static constexpr std::int64_t kIdSesion = 1;

    std::int64_t id = kIdAutomatico;  // kIdAutomatico: not stored yet
    std::optional<std::string> idFirebase;  // "" after logout
    std::optional<std::string> name;
    std::optional<std::string> mail;
    std::optional<std::string> phone;
    std::vector<std::string> ocupation;
    std::string espInteres;
    std::optional<std::int64_t> languageSelect = 0;
    bool themeSelect = false;                 // true: dark theme
    std::optional<bool> rotacionAutomatica;   // true: every orientation
    std::optional<bool> isLogin;
    std::optional<bool> firstIntoApp;
    bool primeraEntrada = false;
    std::string status;
    std::int64_t databaseVersion = 0;
    std::int64_t contadorVersionesRev = 5;    // starts left before the next version request
    bool databaseUpdated = true;
    bool appUpdated = true;
    bool appUpdateRequered = false;
    std::string url_App_iOS;
    std::string url_App_Android;
    std::int64_t dietasRecibidas = 0;
    std::string tipoUsuario = "free";
    std::optional<FechaHora> fechaActualizacionAlimentos;
    std::optional<FechaHora> fechaActualizacionRequerimientos;

    bool operator==(const UserConfig&) const = default;
};

}  // namespace ralvenix
