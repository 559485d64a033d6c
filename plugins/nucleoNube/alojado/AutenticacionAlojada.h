#pragma once
// The sign-in client of a hosted project. The refresh token lives in secure storage only
// (with the user's id and e-mail, so that a start without network still knows who is
// signed in); the identity token lives in memory and is renewed before it expires.
// Neither is ever logged or shown. Used on one thread (the one with the event loop).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "autenticacion/IAutenticacion.h"
#include "base/AjustesDespliegue.h"
#include "nucleoNube/alojado/IdentityToolkit.h"

namespace ralvenix::plugins::alojado {

struct OpcionesAutenticacionAlojada {
    std::string projectId;  // names the stored session: one per project
    OpcionesIdentityToolkit servicio;
    std::function<std::int64_t()> reloj;  // microseconds since 1970 UTC; empty: the system clock
};

class AutenticacionAlojada : public IAutenticacion {
public:
    AutenticacionAlojada(OpcionesAutenticacionAlojada opciones, std::shared_ptr<IAlmacenSeguro> almacen);

    // Takes up the session kept in secure storage. A session the service says has ended is
    // forgotten; without an answer the user stays signed in and the token is renewed on
    // first use.
    QCoro::Task<> restaurarSesion();

    QCoro::Task<UsuarioNube> iniciarSesion(std::string correo, std::string contrasena) override;
    QCoro::Task<UsuarioNube> reautenticar(std::string correo, std::string contrasena) override;
    std::optional<UsuarioNube> usuarioActual() const override;
    std::optional<std::string> cuentaEliminada() const override { return cuentaEliminada_; }
    QCoro::Task<std::string> tokenIdentidad() override;
    QCoro::Task<> enviarCorreoRestablecimiento(std::string correo) override;
    QCoro::Task<> cambiarContrasena(std::string nueva) override;
    QCoro::Task<std::string> eliminarUsuario() override;
    QCoro::Task<> cerrarSesion() override;

private:
    struct Sesion {
        UsuarioNube usuario;
        std::string tokenId;  // empty until renewed after a restore
        std::string tokenRefresco;
        std::int64_t venceMicros = 0;
    };

    std::int64_t ahora() const;
    const Sesion& exigirSesion() const;
    // Holds the tokens (keeping the e-mail known when they do not carry one) and stores the session.
    QCoro::Task<> tomar(TokensEmitidos tokens);
    QCoro::Task<> olvidar();

    OpcionesAutenticacionAlojada opciones_;
    IdentityToolkit servicio_;
    std::shared_ptr<IAlmacenSeguro> almacen_;
    std::string clave_;
    std::optional<Sesion> sesion_;
    std::optional<std::string> cuentaEliminada_;
};

// The sign-in client of the settings' hosted project (proyectoNube with its
// emuladorAutenticacion, segundosEsperaRed), its kept session taken up.
QCoro::Task<std::shared_ptr<AutenticacionAlojada>> crearAutenticacionAlojada(AjustesDespliegue ajustes,
                                                                              std::shared_ptr<IAlmacenSeguro> almacen);

}  // namespace ralvenix::plugins::alojado
