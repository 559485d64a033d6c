#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginImpresion = "PluginImpresion";

// Publishes printing's interfaces.
void registrarPluginImpresion(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
