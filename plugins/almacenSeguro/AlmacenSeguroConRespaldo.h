#pragma once
// Secrets where the desktop keeps them when it can: in its secret service (the preferred
// store, AlmacenSeguroLlavero), else in the owner-only file (the fallback, for machines
// where none runs: headless ones, CI). A secret is never left in both: one found in the
// file while the service answers (written while none did, so the newer) moves into the
// service and leaves the file, and a secret written to the service is removed from the file.
//
// Whether the service answers is learnt at the first operation and kept for the run (a
// missing service then costs its time limit once); a service that stops answering later
// sends the rest of the run to the file. Secrets never reach the console.
//
// Threads: as the stores it is given (the UI thread).

#include <memory>
#include <optional>
#include <string>

#include "almacenSeguro/IAlmacenSeguro.h"

namespace ralvenix::plugins {

class AlmacenSeguroConRespaldo : public IAlmacenSeguro {
public:
    // `preferido` raises ErrorLlavero (AlmacenSeguroLlavero.h) when it cannot be used.
    AlmacenSeguroConRespaldo(std::shared_ptr<IAlmacenSeguro> preferido, std::shared_ptr<IAlmacenSeguro> respaldo)
        : preferido_(std::move(preferido)), respaldo_(std::move(respaldo)) {}

    QCoro::Task<std::optional<std::string>> leer(std::string clave) override;
    QCoro::Task<> escribir(std::string clave, std::string valor) override;
    QCoro::Task<> borrar(std::string clave) override;

    // Whether the preferred store is in use: unknown before the first operation.
    std::optional<bool> usaPreferido() const { return usaPreferido_; }

private:
    void sinPreferido(const std::exception& motivo);

    std::shared_ptr<IAlmacenSeguro> preferido_;
    std::shared_ptr<IAlmacenSeguro> respaldo_;
    std::optional<bool> usaPreferido_;
};

}  // namespace ralvenix::plugins
