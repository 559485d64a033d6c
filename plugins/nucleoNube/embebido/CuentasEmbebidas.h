#pragma once
// The embedded backend's sign-in accounts: e-mail and an Argon2id password hash (never
// the password), sessions held by refresh tokens (only their hashes are stored), signed
// identity tokens, failed sign-ins counted per e-mail, password-reset codes. Runs on the
// backend thread, except the hashing helpers, which are slow on purpose and run elsewhere.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "autenticacion/IAutenticacion.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins::embebido {

// Argon2id cost: the library's interactive limits, or its minimum for tests.
struct CosteHash {
    unsigned long long operaciones;
    std::size_t memoria;
    static CosteHash interactivo();
    static CosteHash minimo();
};

std::string hashContrasena(const std::string& contrasena, const CosteHash& coste);
bool verificarContrasena(const std::string& hash, const std::string& contrasena);

struct SesionEmitida {
    UsuarioNube usuario;
    std::string tokenId;
    std::string tokenRefresco;
    std::int64_t venceMicros = 0;  // of tokenId
};

// What a valid identity token says.
struct Identidad {
    std::string uid;
    std::int64_t inicioMicros = 0;  // when the user last proved the password
};

struct CuentaGuardada {
    std::string uid;
    std::string correo;
    std::string hash;
};

class CuentasEmbebidas {
public:
    static constexpr int kFallosPermitidos = 5;
    static constexpr std::int64_t kVentanaFallosMicros = 15LL * 60 * 1'000'000;
    static constexpr std::int64_t kVidaTokenMicros = 60LL * 60 * 1'000'000;
    static constexpr std::int64_t kInicioRecienteMicros = 5LL * 60 * 1'000'000;
    static constexpr std::int64_t kVidaRestablecimientoMicros = 60LL * 60 * 1'000'000;

    CuentasEmbebidas(ConexionSqlite& db, std::function<std::int64_t()> relojMicros);

    // E-mails are kept as funcionesCuenta::normalizarCorreo gives them.
    std::optional<CuentaGuardada> porCorreo(const std::string& correo);
    std::optional<CuentaGuardada> porUid(const std::string& uid);

    // Counts a sign-in attempt before its password is checked, so attempts made at once
    // are limited like attempts made one after another; raises too-many-requests while
    // the e-mail has too many recent attempts. Returns the attempt, which stays counted as
    // a failure unless olvidarIntento takes it back after a right password.
    std::int64_t anotarIntento(const std::string& correo);
    void olvidarIntento(std::int64_t intento);

    // A new session for an account whose password was just checked.
    SesionEmitida abrirSesion(const CuentaGuardada& cuenta);
    // A fresh identity token for a live session; raises unauthenticated when revoked.
    SesionEmitida renovar(const std::string& tokenRefresco);
    void cerrarSesion(const std::string& tokenRefresco);
    // Whether the sign-in that issued the identity's token is still open: not logged out,
    // nor replaced by a re-authentication, nor ended by a password change.
    bool sesionAbierta(const Identidad& identidad);
    // What deleting an account asks of its caller: a sign-in at most kInicioRecienteMicros
    // before `ahora` (else requires-recent-login), of a session still open (else
    // unauthenticated).
    void exigirInicioReciente(const Identidad& identidad, std::int64_t ahora);
    void cerrarSesionesDe(const std::string& uid);

    // The identity in a token, or nullopt for a missing, forged or expired one, or one
    // whose account no longer exists.
    std::optional<Identidad> verificarToken(const std::string& tokenId);
    // The same without asking for the account: only the clean-up of what a deleted
    // account left behind accepts a token of a deleted account.
    std::optional<Identidad> verificarFirma(const std::string& tokenId);

    // Creates an account; raises email-already-in-use. Returns its uid.
    std::string crear(const std::string& correo, const std::string& hash, const std::string& uid);
    void cambiarHash(const std::string& uid, const std::string& hash);
    void cambiarCorreo(const std::string& uid, const std::string& correo);
    void eliminar(const std::string& uid);
    bool hayCuentas();

    // A one-time code for the reset e-mail (only its hash is kept).
    std::string nuevoCodigoRestablecimiento(const std::string& uid);
    // The account a valid code belongs to; the code is used up.
    std::optional<std::string> canjearCodigoRestablecimiento(const std::string& codigo);

private:
    std::string firmar(const std::string& carga);
    std::string emitirToken(const std::string& uid, std::int64_t inicioMicros, std::int64_t vence);

    ConexionSqlite& db_;
    std::function<std::int64_t()> reloj_;
    std::string clave_;  // signs identity tokens; made at random with the backend's file
};

}  // namespace ralvenix::plugins::embebido
