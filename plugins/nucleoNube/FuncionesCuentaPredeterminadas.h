#pragma once
// The account functions published by the plug-in: forward to the default cloud client's.

#include <memory>

#include "comunNube/Vinculo.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

namespace ralvenix::plugins {

class FuncionesCuentaPredeterminadas : public IFuncionesCuenta, public Vinculo<IFuncionesCuenta> {
public:
    QCoro::Task<RespuestaFuncion> llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                         std::string tokenIdentidad) override {
        auto d = destino();  // fails in the task before start-up has bound a client
        auto r = co_await d->llamar(std::move(funcion), std::move(cuerpo), std::move(tokenIdentidad));
        co_return r;
    }
};

}  // namespace ralvenix::plugins
