#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginNucleoNube = "PluginNucleoNube";

// Publishes the cloud core (project initialisation)'s interfaces.
void registrarPluginNucleoNube(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
