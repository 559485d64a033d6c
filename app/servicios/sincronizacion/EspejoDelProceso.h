#pragma once
// The program's one cloud mirror: built on the process's local database and installed
// behind SincronizadorDatosUsuario, so that the store's pushes and the session's start
// and stop reach it.

#include "documentosNube/BaseDatosNube.h"
#include "servicios/sincronizacion/EspejoNube.h"

namespace ralvenix {

// The writes that could not reach the cloud wait in a file beside the local database
// ("<documents>/Ralvenix/espejoPendiente.json"); without a documents folder, in memory.
EspejoNube::Opciones opcionesEspejoDelProceso();

// Start-up calls this once, after the process's local database is configured and the
// default cloud database is bound; it replaces (and stops) any mirror installed before.
void instalarEspejoDelProceso(plugins::BaseDatosNube nube, EspejoNube::Opciones opciones = opcionesEspejoDelProceso());

}  // namespace ralvenix
