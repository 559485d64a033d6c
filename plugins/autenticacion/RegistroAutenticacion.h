#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginAutenticacion = "PluginAutenticacion";

// Publishes IAutenticacion: the default client's sign-in, bound at start-up.
void registrarPluginAutenticacion(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
