#include "compartir/RegistroCompartir.h"

namespace ralvenix::plugins {

void registrarPluginCompartir(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
