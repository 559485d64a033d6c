#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginDocumentosNube = "PluginDocumentosNube";

// Publishes the cloud document database's interfaces.
void registrarPluginDocumentosNube(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
