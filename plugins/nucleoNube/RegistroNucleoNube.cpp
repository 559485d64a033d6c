#include "nucleoNube/RegistroNucleoNube.h"

namespace ralvenix::plugins {

void registrarPluginNucleoNube(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
