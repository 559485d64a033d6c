#include "servicios/baseDeDatos/CuentaLocal.h"

#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"

namespace ralvenix {

QCoro::Task<> usarCuentaLocal(std::shared_ptr<plugins::IBaseDatos> bd, std::string cuenta) {
    // Queued after the change, the adoption works for the new account.
    // What the shared catalogue answered is kept for one session.
    if (bd->cuenta() != cuenta) CatalogoCompartidoEnNube::delProceso().olvidar();
    bd->usarCuenta(cuenta);
    if (cuenta.empty()) co_return;
    auto adoptar = [](plugins::IEscritura& e) { e.adoptarSinCuenta(); };
    co_await escribirAsincrono(*bd, std::move(adoptar));
}

}  // namespace ralvenix
