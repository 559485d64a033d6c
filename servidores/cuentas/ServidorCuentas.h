#pragma once
// The account functions over HTTP (HTTPS with a certificate): "<any base>/<function>",
// a GET for getVersion and a JSON POST for the others, the caller's identity token as
// "Authorization: Bearer …". Bodies over 64 KiB get 413, other methods 405. Its requests
// hold at most kMemoriaPeticiones at once (less when `escucha` says so).
//
// Threads: as servidores::ServidorHttp's.

#include <memory>

#include "cuentas/ServicioCuentas.h"
#include "http/ServidorHttp.h"

namespace ralvenix::cuentas {

class ServidorCuentas {
public:
    static constexpr std::size_t kCuerpoMaximo = 64 * 1024;
    // What its requests may hold at once, at most (a request takes about 1.25 MiB at most).
    static constexpr std::size_t kMemoriaPeticiones = 128 * 1024 * 1024;

    // Raises std::runtime_error when the certificate or key cannot be loaded.
    ServidorCuentas(servidores::EscuchaHttp escucha, std::shared_ptr<ServicioCuentas> servicio);
    ~ServidorCuentas();

    int escuchar() { return servidor_.escuchar(); }  // the port; raises std::runtime_error when it cannot bind
    void atender() { servidor_.atender(); }
    void detener() { servidor_.detener(); }

private:
    std::shared_ptr<ServicioCuentas> servicio_;
    servidores::ServidorHttp servidor_;
};

}  // namespace ralvenix::cuentas
