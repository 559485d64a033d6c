#include "lanzadorUrl/RegistroLanzadorUrl.h"

namespace ralvenix::plugins {

void registrarPluginLanzadorUrl(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
