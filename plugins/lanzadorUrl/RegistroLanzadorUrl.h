#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginLanzadorUrl = "PluginLanzadorUrl";

// Publishes the address launcher's interfaces.
void registrarPluginLanzadorUrl(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
