#include "autenticacion/RegistroAutenticacion.h"

namespace ralvenix::plugins {

void registrarPluginAutenticacion(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
