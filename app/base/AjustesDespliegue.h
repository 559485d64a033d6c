#pragma once
// Deployment settings: one JSON file, every key optional (see docs/ajustes.md).
// Location: the file named by RALVENIX_AJUSTES, else $XDG_CONFIG_HOME/ralvenix/ajustes.json,
// else ~/.config/ralvenix/ajustes.json. No secret or address is built into the code.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ralvenix {

struct LecturaAjustes;  // base/LecturaAjustes.h

// The cloud project's options; absent means the embedded backend.
struct OpcionesProyectoNube {
    std::string apiKey, appId, messagingSenderId, projectId, authDomain, databaseURL, storageBucket, measurementId;
    // "127.0.0.1:puerto" of local emulators standing in for the hosted services (loopback
    // only); empty: the hosted services themselves.
    std::string emuladorDocumentos, emuladorAutenticacion;
    // The tenant whose accounts sign in, on a project with several; empty: the project's own.
    std::string tenantId;
};

struct AjustesDespliegue {
    std::optional<OpcionesProyectoNube> proyectoNube;
    std::string urlServicioOptimizacion;   // one POST, no path appended
    std::string urlFuncionesCuenta;        // base address; the function name is appended
    std::string correoSuperAdministrador;  // gate of the other users' diets viewer
    std::map<std::string, std::string> paginasWeb;  // name → address, opened by the menu and settings
    std::string archivoBackendEmbebido;    // empty: the default location; read from a file: absolute
    int segundosEsperaOptimizacion = 120;
    int segundosEsperaRed = 15;

    // Where the settings file is looked for, and whether RALVENIX_AJUSTES named it.
    static std::string rutaArchivo(bool* nombradaPorEntorno = nullptr);

    // Reads the settings file at its usual place.
    static LecturaAjustes leer();

    // "127.0.0.1:9099", "localhost:9099" or "[::1]:9099": an emulator is spoken to in
    // clear, so only one on this machine is taken.
    static bool esEmuladorLocal(const std::string& direccion);

    // Why start-up cannot go on with these settings ("" when it can): a hosted project
    // without its project id, API key or account service.
    std::string faltaParaArrancar() const;

    // Reads `ruta`. A missing file gives the defaults (with a warning when `exigido`, the
    // user named it); a UTF-8 byte-order mark is skipped; a relative
    // `archivoBackendEmbebido` is taken from the settings file's folder.
    static LecturaAjustes leerArchivo(const std::string& ruta, bool exigido);

    // Reads the JSON text. Every bad key is reported in one ErrorFormato, one line each;
    // unknown keys go to `avisos`.
    static AjustesDespliegue desdeJson(const std::string& texto, std::vector<std::string>* avisos = nullptr);
};

}  // namespace ralvenix
