#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginAlmacenSeguro = "PluginAlmacenSeguro";

// Publishes secure storage's interfaces.
void registrarPluginAlmacenSeguro(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
