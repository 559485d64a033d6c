#pragma once
// Loading the app library and finding its entry point.

#include <QString>
#include <string>

#include "main/PuntoEntrada.h"

namespace ralvenix::host {

struct CargaApp {
    RalvenixPuntoEntrada puntoEntrada = nullptr;  // null when loading failed
    std::string error;                             // why, when it failed
};

// Loads `ruta` (the system's library prefix and suffix are added) and looks up
// `nombrePuntoEntrada`, or the app's default entry point when it is empty. The library
// stays loaded for the rest of the process: the app's code may run until the very end.
CargaApp cargarBibliotecaApp(const QString& ruta, const std::string& nombrePuntoEntrada);

}  // namespace ralvenix::host
