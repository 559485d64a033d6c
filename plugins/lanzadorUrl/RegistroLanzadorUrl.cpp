#include "lanzadorUrl/RegistroLanzadorUrl.h"

#include "lanzadorUrl/LanzadorUrlQt.h"

namespace ralvenix::plugins {

void registrarPluginLanzadorUrl(RegistradorPlugin& registrador) {
    registrador.publicar<ILanzadorUrl>(std::make_shared<LanzadorUrlQt>());
}

}  // namespace ralvenix::plugins
