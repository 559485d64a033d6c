#pragma once
// The hosted sign-in service over its REST APIs: Identity Toolkit (accounts:
// signInWithPassword, sendOobCode, update, delete, lookup) and the Secure Token API, with
// the project's API key. Refusals raise ErrorNube with our codes (comunNube/IdentityToolkitErrores.h).
// Stateless: the session is AutenticacionAlojada's. Used on one thread with an event loop.
//
// Tokens and passwords go only into request bodies, never into an address or a message.

#include <QNetworkAccessManager>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

#include "autenticacion/IAutenticacion.h"
#include "base/Valor.h"

namespace ralvenix::plugins::alojado {

struct OpcionesIdentityToolkit {
    std::string apiKey;
    std::string emulador;  // "127.0.0.1:9099": the emulator, in clear on the loopback; empty: the service
    // The project's tenant whose accounts sign in (multi-tenant projects); empty: the
    // project's own accounts.
    std::string inquilino;
    std::chrono::milliseconds espera{15000};
};

struct TokensEmitidos {
    UsuarioNube usuario;  // correo empty where the answer does not carry it (a renewal)
    std::string tokenId;
    std::string tokenRefresco;
    std::int64_t segundosVida = 0;  // of tokenId
};

class IdentityToolkit {
public:
    explicit IdentityToolkit(OpcionesIdentityToolkit opciones);
    ~IdentityToolkit();

    QCoro::Task<TokensEmitidos> iniciarSesion(std::string correo, std::string contrasena);
    QCoro::Task<TokensEmitidos> renovar(std::string tokenRefresco);
    // An unknown address is not reported.
    QCoro::Task<> enviarCorreoRestablecimiento(std::string correo);
    QCoro::Task<TokensEmitidos> cambiarContrasena(std::string tokenId, std::string nueva);
    QCoro::Task<> eliminarCuenta(std::string tokenId);
    QCoro::Task<UsuarioNube> consultar(std::string tokenId);

private:
    // POSTs `cuerpo` (JSON or form) to `url`; the answer's JSON object, or the error.
    QCoro::Task<Mapa> enviar(std::string url, const char* tipo, std::string cuerpo);
    QCoro::Task<Mapa> cuentas(const char* operacion, Mapa cuerpo);

    OpcionesIdentityToolkit opciones_;
    std::string urlCuentas_, urlTokens_;
    std::unique_ptr<QNetworkAccessManager> red_;  // made on first use, on the caller's thread
};

}  // namespace ralvenix::plugins::alojado
