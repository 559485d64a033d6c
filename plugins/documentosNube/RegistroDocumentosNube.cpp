#include "documentosNube/RegistroDocumentosNube.h"

namespace ralvenix::plugins {

void registrarPluginDocumentosNube(RegistradorPlugin& /*registrador*/) {}

}  // namespace ralvenix::plugins
