/*
 * Publishes a CompartirQt built with its default address opener and folder dialog as ICompartir.
 */
#include "compartir/RegistroCompartir.h"

#include "compartir/CompartirQt.h"

namespace ralvenix::plugins {

void registrarPluginCompartir(RegistradorPlugin& registrador) {
    registrador.publicar<ICompartir>(std::make_shared<CompartirQt>());
}

}  // namespace ralvenix::plugins
