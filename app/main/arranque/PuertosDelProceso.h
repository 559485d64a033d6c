#pragma once
// The ports start-up uses in the running program: the cloud core the host registered
// (initialised with the deployment settings, after which it is the app's default cloud
// database), its account functions for the version check, and the local store, opened
// with the local database plug-in in the user's documents folder.

#include <functional>
#include <string>

#include "base/AjustesDespliegue.h"
#include "main/arranque/SecuenciaArranque.h"
#include "registro/TablaPlugins.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/CarpetaDocumentos.h"

namespace ralvenix {

// Where the local database is opened: the process's one opening in the user's documents
// folder, unless a test gives its own.
struct LugarBaseDatosLocal {
    AperturaCompartida* apertura = &AperturaCompartida::delProceso();
    std::function<std::string()> carpetaDocumentos = carpetaDocumentosDelUsuario;
};

// Binds `lugar` to the table's local database plug-in and returns the ports on the table's
// plug-ins. A plug-in missing from the table fails the step that needs it, so start-up
// stops there.
PuertosArranque puertosDelProceso(const plugins::TablaPlugins& tabla, const AjustesDespliegue& ajustes,
                                  LugarBaseDatosLocal lugar = {});

}  // namespace ralvenix
