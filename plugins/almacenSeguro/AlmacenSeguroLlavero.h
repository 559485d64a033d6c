#pragma once
// Secrets in the desktop's secret service (the freedesktop Secret Service of GNOME Keyring
// or KWallet), through QtKeychain; this is the one file that knows it. Each operation is a
// job of its own, asynchronous, and bounded in time: a service that does not answer within
// the limit counts as absent, so a desktop without one never stalls the caller. Nothing is
// ever written in the clear as a fallback here (AlmacenSeguroConRespaldo decides that).
//
// Threads: used on a thread with a Qt event loop (the UI thread), where the jobs run and
// the tasks resume.

#include <chrono>
#include <stdexcept>
#include <string>

#include "almacenSeguro/IAlmacenSeguro.h"

namespace ralvenix::plugins {

// No secret service answered: none runs, it refused, or it did not answer in time.
class ErrorLlavero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AlmacenSeguroLlavero : public IAlmacenSeguro {
public:
    // `servicio` names the program's entries in the service.
    explicit AlmacenSeguroLlavero(std::string servicio = "Ralvenix",
                                  std::chrono::milliseconds limite = std::chrono::seconds(5))
        : servicio_(std::move(servicio)), limite_(limite) {}

    // None for a key the service does not hold. All three raise ErrorLlavero.
    QCoro::Task<std::optional<std::string>> leer(std::string clave) override;
    QCoro::Task<> escribir(std::string clave, std::string valor) override;
    QCoro::Task<> borrar(std::string clave) override;

private:
    std::string servicio_;
    std::chrono::milliseconds limite_;
};

}  // namespace ralvenix::plugins
