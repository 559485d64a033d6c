#include "servicios/providers/AlmacenSesionLocal.h"

#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix {

QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> baseDatosDelProceso() {
    IsarService servicio;
    auto bd = co_await servicio.openDB();
    co_return bd;
}

QCoro::Task<> guardarSesionLocal(UserConfig& sesion) {
    IsarService servicio;
    co_await servicio.guardarSesionConservandoFechasCatalogo(sesion);
}

}  // namespace ralvenix
