#pragma once
#include <memory>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginAlmacenSeguro = "PluginAlmacenSeguro";

// Publishes IAlmacenSeguro: almacenSeguroPredeterminado().
void registrarPluginAlmacenSeguro(RegistradorPlugin& registrador);

// The program's one secure storage: the desktop's secret service, or where none answers
// the owner-only file at AlmacenSeguroArchivo::rutaPredeterminada() (AlmacenSeguroConRespaldo).
std::shared_ptr<IAlmacenSeguro> almacenSeguroPredeterminado();

}  // namespace ralvenix::plugins
