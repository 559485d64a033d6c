#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginDocumentosNube = "PluginDocumentosNube";

// Publishes IDocumentosNube: the default client's documents, bound at start-up
// (wrap it in BaseDatosNube to use it).
void registrarPluginDocumentosNube(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
