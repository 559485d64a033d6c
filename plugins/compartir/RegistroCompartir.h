#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginCompartir = "PluginCompartir";

// Publishes sharing's interfaces.
void registrarPluginCompartir(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
