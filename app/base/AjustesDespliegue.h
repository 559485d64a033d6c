#pragma once
// Deployment settings: one JSON file, every key optional (see docs/ajustes.md).
// Location: the file named by RALVENIX_AJUSTES, else $XDG_CONFIG_HOME/ralvenix/ajustes.json,
// else ~/.config/ralvenix/ajustes.json. No secret or address is built into the code.

#include <map>
#include <optional>
#include <string>

namespace ralvenix {

// The cloud project's options; absent means the embedded backend.
struct OpcionesProyectoNube {
    std::string apiKey, appId, messagingSenderId, projectId, authDomain, databaseURL, storageBucket, measurementId;
};

struct AjustesDespliegue {
    std::optional<OpcionesProyectoNube> proyectoNube;
    std::string urlServicioOptimizacion;   // one POST, no path appended
    std::string urlFuncionesCuenta;        // base address; the function name is appended
    std::string correoSuperAdministrador;  // gate of the other users' diets viewer
    std::map<std::string, std::string> paginasWeb;  // name → address, opened by the menu and settings
    std::string archivoBackendEmbebido;    // empty: the default location
    int segundosEsperaOptimizacion = 120;
    int segundosEsperaRed = 15;

    // Where the settings file is looked for.
    static std::string rutaArchivo();

    // Reads the settings file. A missing file gives the defaults; an unreadable or
    // malformed one gives the defaults too, with the reason in `error`.
    static AjustesDespliegue cargar(const std::string& ruta, std::string* error = nullptr);
    static AjustesDespliegue desdeJson(const std::string& texto);  // raises ErrorFormato
};

}  // namespace ralvenix
