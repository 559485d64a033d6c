#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginBaseDatosLocal = "PluginBaseDatosLocal";

// Publishes the local database's interfaces.
void registrarPluginBaseDatosLocal(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
