#include "impresion/RegistroImpresion.h"

namespace ralvenix::plugins {

void registrarPluginImpresion(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
