#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginNucleoNube = "PluginNucleoNube";

// Publishes INucleoNube (start-up initialises the cloud with it) and IFuncionesCuenta
// (the default client's account functions, bound by that initialisation).
void registrarPluginNucleoNube(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
