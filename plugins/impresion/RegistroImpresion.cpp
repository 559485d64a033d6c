#include "impresion/RegistroImpresion.h"

#include "impresion/ImpresionQt.h"

namespace ralvenix::plugins {

void registrarPluginImpresion(RegistradorPlugin& registrador) {
    registrador.publicar<IImpresion>(std::make_shared<ImpresionQt>());
}

}  // namespace ralvenix::plugins
