#pragma once
#include "registro/TablaPlugins.h"

namespace ralvenix::plugins {

inline constexpr const char* kIdPluginRenderizadorPdf = "PluginRenderizadorPdf";

// Publishes the PDF viewer's page renderer's interfaces.
void registrarPluginRenderizadorPdf(RegistradorPlugin& registrador);

}  // namespace ralvenix::plugins
