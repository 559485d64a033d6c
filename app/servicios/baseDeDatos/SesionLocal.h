#pragma once
// The session and settings record (local id 1) and the logout clean-up. Every operation
// waits on the latest opening of the AperturaCompartida it is given, which must outlive
// this object.

#include <optional>

#include <qcoro/qcorotask.h>

#include "modelos/userConfig.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"

namespace ralvenix {

class SesionLocal {
public:
    explicit SesionLocal(const AperturaCompartida& apertura) : apertura_(&apertura) {}

    // The record stored under id 1, or none (the first start).
    QCoro::Task<std::optional<UserConfig>> getUserConfig();
    // Stores the record in a synchronous write transaction. Errors are raised.
    QCoro::Task<> createUserConfig(UserConfig config);
    // Stores the whole record under its id in an asynchronous write transaction; a record
    // without an id gets the next free one, written back. Errors are raised. The record
    // must outlive the call.
    QCoro::Task<> saveUserConfiguration(UserConfig& config);
    // The session state's save: as saveUserConfiguration, but the dates of the shared
    // catalogue's last download stay as stored, and `config` takes them. Only the
    // catalogue's own writes (and the logout) move them; a record held in memory since
    // before a download would otherwise put the old dates back, and the next download
    // would fetch the same changes again.
    QCoro::Task<> guardarSesionConservandoFechasCatalogo(UserConfig& config);

    // Logout, in this order: stops the cloud mirror, turns the session record into a
    // signed-out one (one write transaction), then puts the signed-out account's records
    // out of sight (CuentaLocal.h: they are back when it signs in again). A failure is
    // raised and leaves the later steps undone: a reset that fails leaves the store
    // working for the account, so nothing is stored for no account meanwhile. Gives the
    // signed-out record as stored.
    QCoro::Task<UserConfig> cerrarSesion();
    // The logout of an account deleted in the cloud: as cerrarSesion, and in the reset's
    // transaction every local record of the account goes (every per-account collection);
    // then the mirror drops the account's writes still waiting to be sent.
    QCoro::Task<UserConfig> eliminarCuentaYCerrarSesion();

private:
    QCoro::Task<UserConfig> cerrar(bool eliminarCuenta);

    const AperturaCompartida* apertura_;
};

}  // namespace ralvenix
