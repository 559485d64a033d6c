/*
 * Lets callers hold a sign-in service before the real client exists, by passing each call on to
 * whatever client Vinculo gives at that moment. The asynchronous operations get it from destino()
 * and await its answer. The two plain queries use destinoSiHay() instead and return an empty
 * optional when there is no client.
 */
#pragma once
// The sign-in service published by the plug-in: forwards to the default cloud client.

#include <memory>

#include "autenticacion/IAutenticacion.h"
#include "comunNube/Vinculo.h"

namespace ralvenix::plugins {

// Before start-up binds a client, every operation fails with "failed-precondition" (in
// its task) and nobody is signed in.
class AutenticacionPredeterminada : public IAutenticacion, public Vinculo<IAutenticacion> {
public:
    QCoro::Task<UsuarioNube> iniciarSesion(std::string correo, std::string contrasena) override {
        // Fetched inside the coroutine body, so an exception from destino() is kept in the task
        // and surfaces at the caller's co_await, not at the call itself. The local stays in the
        // coroutine frame while the client works.
        auto d = destino();
        auto r = co_await d->iniciarSesion(std::move(correo), std::move(contrasena));
        co_return r;
    }
    QCoro::Task<UsuarioNube> reautenticar(std::string correo, std::string contrasena) override {
        auto d = destino();
        auto r = co_await d->reautenticar(std::move(correo), std::move(contrasena));
        co_return r;
    }
    std::optional<UsuarioNube> usuarioActual() const override {
        auto d = destinoSiHay();
        return d ? d->usuarioActual() : std::nullopt;
    }
    std::optional<std::string> cuentaEliminada() const override {
        auto d = destinoSiHay();
        return d ? d->cuentaEliminada() : std::nullopt;
    }
    QCoro::Task<std::string> tokenIdentidad() override {
        auto d = destino();
        auto r = co_await d->tokenIdentidad();
        co_return r;
    }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string correo) override {
        auto d = destino();
        // There is no result to hand back, but the await is still needed: it passes on the
        // client's failure and keeps this task open until the client has finished.
        co_await d->enviarCorreoRestablecimiento(std::move(correo));
    }
    QCoro::Task<> restablecerContrasena(std::string codigo, std::string nueva) override {
        auto d = destino();
        co_await d->restablecerContrasena(std::move(codigo), std::move(nueva));
    }
    QCoro::Task<> cambiarContrasena(std::string nueva) override {
        auto d = destino();
        co_await d->cambiarContrasena(std::move(nueva));
    }
    QCoro::Task<std::string> eliminarUsuario() override {
        auto d = destino();
        auto r = co_await d->eliminarUsuario();
        co_return r;
    }
    // Without a client this fails like the other operations; it does not count as already signed
    // out.
    QCoro::Task<> cerrarSesion() override {
        auto d = destino();
        co_await d->cerrarSesion();
    }
};

// The one instance the plug-in publishes and start-up binds.
std::shared_ptr<AutenticacionPredeterminada> autenticacionPredeterminada();

}  // namespace ralvenix::plugins
