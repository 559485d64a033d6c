#pragma once
// What the engine runs: where the app library and its assets lie and what its entry point
// receives. The paths are relative to the folder that holds the program, so the program
// works whatever the working directory is.

#include <QString>
#include <string>
#include <vector>

namespace ralvenix::host {

struct ProyectoMotor {
    std::string carpetaRecursos;   // the engine's asset folder
    std::string bibliotecaApp;     // the app library, without the system's prefix and suffix
    std::string puntoEntrada;      // empty: the app's default entry point
    std::vector<std::string> argumentosPuntoEntrada;
};

// The project of the app that lies in `carpetaDatos` (beside the program): its library `app`
// and its asset folder `recursos`.
ProyectoMotor proyectoEnCarpeta(const std::string& carpetaDatos);

// `ruta` taken relative to `carpetaPrograma`; an absolute path stays as it is.
QString rutaDesdePrograma(const std::string& ruta, const QString& carpetaPrograma);

}  // namespace ralvenix::host
