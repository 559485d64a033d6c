#include "almacenSeguro/RegistroAlmacenSeguro.h"

namespace ralvenix::plugins {

void registrarPluginAlmacenSeguro(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
