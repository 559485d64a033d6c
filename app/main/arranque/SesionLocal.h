#pragma once
// What start-up needs of the local store: a narrow seam, so the start-up sequence and its
// tests do not depend on the store's whole interface.

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "modelos/userConfig.h"
#include "registro/TablaPlugins.h"

namespace ralvenix {

// Binds the process's local database to the local database plug-in.
void configurarBaseDatosLocal(const plugins::TablaPlugins& tabla);
// Starts the opening of the local database without waiting for it.
void abrirBaseDatosLocal();
QCoro::Task<std::optional<UserConfig>> leerSesionLocal();
QCoro::Task<> crearSesionLocal(UserConfig sesion);

}  // namespace ralvenix
