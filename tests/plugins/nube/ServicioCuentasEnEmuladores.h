#pragma once
// The account service as a deployment on the local emulators runs it, in this process:
// its admin calls go as "owner" to the sign-in emulator (the accounts of the one project
// that emulator serves, or of one tenant of it) and to the document emulator (the project
// given), and it takes the sign-in emulator's unsigned tokens. It serves on the loopback
// until it goes.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "cuentas/ServidorCuentas.h"

namespace ralvenix::pruebas {

class ServicioCuentasEnEmuladores {
public:
    // `inquilino` empty: the sign-in project's own accounts; otherwise only that tenant's.
    ServicioCuentasEnEmuladores(const std::string& emuladorDocumentos, const std::string& proyectoDocumentos,
                                const std::string& emuladorAutenticacion, const std::string& inquilino = {});
    ~ServicioCuentasEnEmuladores();

    // The base address of the account functions ("urlFuncionesCuenta").
    const std::string& url() const { return url_; }
    // Moves the clock by which the service judges tokens (the emulators' own stays).
    void adelantarReloj(std::int64_t segundos) { *desfase_ += segundos; }

private:
    std::shared_ptr<std::atomic<std::int64_t>> desfase_ = std::make_shared<std::atomic<std::int64_t>>(0);
    std::unique_ptr<cuentas::ServidorCuentas> servidor_;
    std::thread hilo_;
    std::string url_;
};

}  // namespace ralvenix::pruebas
