// The process set-up on freedesktop systems.
#include "arranque/ArgumentosLinea.h"
#include "plataforma/Plataforma.h"

namespace ralvenix::host {

// A process inherits the standard streams of whoever started it: there is no console to
// attach to or open.
void prepararConsola() {}

// Threads here need no apartment or other set-up before Qt starts.
void iniciarHiloInterfaz() {}
void terminarHiloInterfaz() {}

std::vector<std::string> CollectCommandLineArgs(int argc, char** argv) { return argumentosTrasPrograma(argc, argv); }

}  // namespace ralvenix::host
