/*
 * Creates one sign-in client on first use and publishes that same shared instance as
 * IAutenticacion, so direct callers and the plugin table share its session.
 */
#include "autenticacion/RegistroAutenticacion.h"

#include "autenticacion/AutenticacionPredeterminada.h"

namespace ralvenix::plugins {

std::shared_ptr<AutenticacionPredeterminada> autenticacionPredeterminada() {
    static const auto instancia = std::make_shared<AutenticacionPredeterminada>();
    return instancia;
}

void registrarPluginAutenticacion(RegistradorPlugin& registrador) {
    registrador.publicar<IAutenticacion>(autenticacionPredeterminada());
}

}  // namespace ralvenix::plugins
