#include "renderizadorPdf/RegistroRenderizadorPdf.h"

namespace ralvenix::plugins {

void registrarPluginRenderizadorPdf(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
