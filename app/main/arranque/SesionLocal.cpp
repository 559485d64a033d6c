#include "main/arranque/SesionLocal.h"

#include "baseDatosLocal/RegistroBaseDatosLocal.h"
#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix {

void configurarBaseDatosLocal(const plugins::TablaPlugins& tabla) {
    IsarService::configurarProceso(tabla.obtener<plugins::IBaseDatosLocal>(plugins::kIdPluginBaseDatosLocal));
}

void abrirBaseDatosLocal() { IsarService servicio; }

QCoro::Task<std::optional<UserConfig>> leerSesionLocal() {
    auto registro = co_await IsarService().getUserConfig();
    co_return registro;
}

QCoro::Task<> crearSesionLocal(UserConfig sesion) { co_await IsarService().createUserConfig(std::move(sesion)); }

}  // namespace ralvenix
