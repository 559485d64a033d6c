/*
 * Hands the registrar one FabricaBaseDatosSqlite, held by shared pointer, as the implementation
 * published for IBaseDatosLocal.
 */
#include "baseDatosLocal/RegistroBaseDatosLocal.h"

#include "baseDatosLocal/FabricaBaseDatosSqlite.h"

namespace ralvenix::plugins {

void registrarPluginBaseDatosLocal(RegistradorPlugin& registrador) {
    registrador.publicar<IBaseDatosLocal>(std::make_shared<FabricaBaseDatosSqlite>());
}

}  // namespace ralvenix::plugins
