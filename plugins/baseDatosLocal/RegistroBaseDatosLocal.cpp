#include "baseDatosLocal/RegistroBaseDatosLocal.h"

namespace ralvenix::plugins {

void registrarPluginBaseDatosLocal(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
