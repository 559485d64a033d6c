#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginAutenticacion = "PluginAutenticacion";

// Publishes sign-in's interfaces.
void registrarPluginAutenticacion(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
