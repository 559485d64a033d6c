#pragma once
// The account functions answered by the embedded backend in this process.

#include <memory>

#include "nucleoNube/embebido/BackendEmbebido.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

namespace ralvenix::plugins::embebido {

class FuncionesCuentaEmbebidas : public IFuncionesCuenta {
public:
    explicit FuncionesCuentaEmbebidas(std::shared_ptr<BackendEmbebido> backend) : backend_(std::move(backend)) {}

    QCoro::Task<RespuestaFuncion> llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                         std::string tokenIdentidad) override {
        return backend_->llamarFuncion(std::move(tokenIdentidad), std::move(funcion), std::move(cuerpo));
    }

private:
    std::shared_ptr<BackendEmbebido> backend_;
};

}  // namespace ralvenix::plugins::embebido
