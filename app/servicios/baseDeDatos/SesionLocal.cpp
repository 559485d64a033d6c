#include "servicios/baseDeDatos/SesionLocal.h"

#include <string>

#include "baseDatosLocal/ErrorBaseDatos.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"

namespace ralvenix {
namespace {

// The stored record becomes a signed-out one; the user's settings, the version-check
// counter and the store links stay. It is read and stored whole as the typed record, in
// one transaction, so that a renamed field cannot quietly drop out of the reset.
void cerrarEnElRegistro(UserConfig& sesion) {
    sesion.isLogin = false;
    sesion.name = sesion.mail = sesion.phone = sesion.idFirebase = std::string();
    sesion.espInteres.clear();
    sesion.status.clear();
    sesion.tipoUsuario.clear();
    sesion.appUpdateRequered = false;
    sesion.appUpdated = true;
    sesion.databaseUpdated = true;
    sesion.databaseVersion = 0;
    sesion.fechaActualizacionAlimentos.reset();
    sesion.fechaActualizacionRequerimientos.reset();
}

}  // namespace

QCoro::Task<std::optional<UserConfig>> SesionLocal::getUserConfig() {
    auto bd = co_await apertura_->baseDatos();
    co_return coleccionUserConfig().obtener(*bd, UserConfig::kIdSesion);
}

QCoro::Task<> SesionLocal::createUserConfig(UserConfig config) {
    auto bd = co_await apertura_->baseDatos();
    bd->escribir([&](plugins::IEscritura& e) { coleccionUserConfig().poner(e, config); });
}

QCoro::Task<> SesionLocal::saveUserConfiguration(UserConfig& config) {
    auto bd = co_await apertura_->baseDatos();
    auto guardar = [copia = config](plugins::IEscritura& e) mutable { return coleccionUserConfig().poner(e, copia); };
    const std::int64_t id = co_await escribirAsincrono(*bd, std::move(guardar));
    config.id = id;
}

QCoro::Task<> SesionLocal::guardarSesionConservandoFechasCatalogo(UserConfig& config) {
    auto bd = co_await apertura_->baseDatos();
    auto guardar = [copia = config](plugins::IEscritura& e) mutable {
        if (copia.id != kIdAutomatico)
            if (std::optional<UserConfig> guardada = coleccionUserConfig().obtener(e, copia.id)) {
                copia.fechaActualizacionAlimentos = guardada->fechaActualizacionAlimentos;
                copia.fechaActualizacionRequerimientos = guardada->fechaActualizacionRequerimientos;
            }
        coleccionUserConfig().poner(e, copia);
        return copia;
    };
    const UserConfig guardada = co_await escribirAsincrono(*bd, std::move(guardar));
    config.id = guardada.id;
    config.fechaActualizacionAlimentos = guardada.fechaActualizacionAlimentos;
    config.fechaActualizacionRequerimientos = guardada.fechaActualizacionRequerimientos;
}

QCoro::Task<UserConfig> SesionLocal::cerrarSesion() { return cerrar(false); }

QCoro::Task<UserConfig> SesionLocal::eliminarCuentaYCerrarSesion() { return cerrar(true); }

QCoro::Task<UserConfig> SesionLocal::cerrar(bool eliminarCuenta) {
    // No listener of the account writes into the store from here on.
    anunciarCierreDeSesion();
    auto bd = co_await apertura_->baseDatos();
    const std::string cuenta = bd->cuenta();
    // The account's waiting writes go before its records: a program ended between the two
    // leaves records that the next start clears (the cloud no longer has the account), never
    // writes that would outlive them.
    if (eliminarCuenta) anunciarCuentaEliminada(cuenta);
    // Queued while the store still works for the account: its records are the ones removed.
    auto restablecer = [eliminarCuenta](plugins::IEscritura& e) {
        std::optional<UserConfig> sesion = coleccionUserConfig().obtener(e, UserConfig::kIdSesion);
        if (!sesion) throw plugins::ErrorBaseDatos("No session record to sign out");
        if (eliminarCuenta) e.eliminarLoDeLaCuenta();
        cerrarEnElRegistro(*sesion);
        coleccionUserConfig().poner(e, *sesion);
        return *sesion;
    };
    UserConfig cerrada = co_await escribirAsincrono(*bd, std::move(restablecer));
    // The account's records stay (unless deleted), unseen until it signs in again; nothing
    // touches the cloud.
    co_await usarCuentaLocal(bd, "");
    co_return cerrada;
}

}  // namespace ralvenix
