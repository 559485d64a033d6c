/*
 * Registers the shared cloud core, built on the default secure storage, and the default account
 * functions under their interfaces in the plugin registry.
 */
#include "nucleoNube/RegistroNucleoNube.h"

#include "almacenSeguro/RegistroAlmacenSeguro.h"
#include "nucleoNube/NucleoNube.h"

namespace ralvenix::plugins {

void registrarPluginNucleoNube(RegistradorPlugin& registrador) {
    registrador.publicar<INucleoNube>(std::make_shared<NucleoNube>(almacenSeguroPredeterminado()));
    registrador.publicar<IFuncionesCuenta>(funcionesCuentaPredeterminadas());
}

}  // namespace ralvenix::plugins
