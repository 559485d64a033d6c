#pragma once
// The sign-in client of an embedded backend. Its session (the refresh token, never the
// password) is kept in secure storage, so it survives a restart of the program. Used on
// one thread (the one with the event loop); it shares the backend and the storage.

#include <memory>
#include <optional>
#include <string>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "autenticacion/IAutenticacion.h"
#include "nucleoNube/embebido/BackendEmbebido.h"

namespace ralvenix::plugins::embebido {

// The secure storage's key of the session kept for the backend file `archivo`.
std::string claveSesionEmbebida(const std::string& archivo);

class AutenticacionEmbebida : public IAutenticacion {
public:
    AutenticacionEmbebida(std::shared_ptr<BackendEmbebido> backend, std::shared_ptr<IAlmacenSeguro> almacen);

    // Takes up the session kept in secure storage, when it is still valid.
    QCoro::Task<> restaurarSesion();

    QCoro::Task<UsuarioNube> iniciarSesion(std::string correo, std::string contrasena) override;
    QCoro::Task<UsuarioNube> reautenticar(std::string correo, std::string contrasena) override;
    std::optional<UsuarioNube> usuarioActual() const override;
    std::optional<std::string> cuentaEliminada() const override { return cuentaEliminada_; }
    QCoro::Task<std::string> tokenIdentidad() override;
    QCoro::Task<> enviarCorreoRestablecimiento(std::string correo) override;
    QCoro::Task<> restablecerContrasena(std::string codigo, std::string nueva) override;
    QCoro::Task<> cambiarContrasena(std::string nueva) override;
    QCoro::Task<std::string> eliminarUsuario() override;
    QCoro::Task<> cerrarSesion() override;

private:
    const SesionEmitida& exigirSesion() const;
    QCoro::Task<> tomar(SesionEmitida sesion);  // holds it and keeps it in storage
    QCoro::Task<> olvidar();
    // Whether a failed renewal ended the session of `uid`; notes the account when it is gone.
    bool terminaLaSesion(const ErrorNube& e, const std::string& uid);

    std::shared_ptr<BackendEmbebido> backend_;
    std::shared_ptr<IAlmacenSeguro> almacen_;
    std::string clave_;  // the storage key, one per backend file
    std::optional<SesionEmitida> sesion_;
    std::optional<std::string> cuentaEliminada_;
};

}  // namespace ralvenix::plugins::embebido
