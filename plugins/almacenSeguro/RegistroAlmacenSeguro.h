#pragma once
#include <memory>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginAlmacenSeguro = "PluginAlmacenSeguro";

// Publishes IAlmacenSeguro: the owner-only file of almacenSeguroPredeterminado().
void registrarPluginAlmacenSeguro(RegistradorPlugin& registrador);

// The program's one secure storage (the file at AlmacenSeguroArchivo::rutaPredeterminada()).
std::shared_ptr<IAlmacenSeguro> almacenSeguroPredeterminado();

}  // namespace ralvenix::plugins
