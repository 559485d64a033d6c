#pragma once
// The local store as the session state reaches it: only what it needs.

#include <memory>

#include <qcoro/qcorotask.h>

#include "modelos/userConfig.h"

namespace ralvenix {

namespace plugins {
class IBaseDatos;
}

// The process's open local database.
QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> baseDatosDelProceso();
// Stores the session record; a record without an id gets one, written back. The shared
// catalogue's download dates stay as stored (SesionLocal.h) and are written back too.
QCoro::Task<> guardarSesionLocal(UserConfig& sesion);

}  // namespace ralvenix
