#pragma once
// A refusal or failure of a cloud service (documents, sign-in, account functions). Callers
// decide by `codigo()`, the service's text code; what() is a sentence for people.

#include <stdexcept>
#include <string>

namespace ralvenix::plugins {

namespace codigoNube {
inline constexpr const char* kPermisoDenegado = "permission-denied";
inline constexpr const char* kNoEncontrado = "not-found";
inline constexpr const char* kYaExiste = "already-exists";
inline constexpr const char* kArgumentoInvalido = "invalid-argument";
inline constexpr const char* kAbortado = "aborted";
inline constexpr const char* kNoDisponible = "unavailable";
inline constexpr const char* kPlazoVencido = "deadline-exceeded";
inline constexpr const char* kNoAutenticado = "unauthenticated";
inline constexpr const char* kPrecondicionFallida = "failed-precondition";
inline constexpr const char* kNoImplementado = "unimplemented";
inline constexpr const char* kInterno = "internal";
inline constexpr const char* kRecursoAgotado = "resource-exhausted";
inline constexpr const char* kCancelado = "cancelled";
inline constexpr const char* kDesconocido = "unknown";
// Sign-in.
inline constexpr const char* kCredencialInvalida = "invalid-credential";
inline constexpr const char* kDemasiadosIntentos = "too-many-requests";
inline constexpr const char* kCorreoInvalido = "invalid-email";
inline constexpr const char* kContrasenaDebil = "weak-password";
inline constexpr const char* kCorreoEnUso = "email-already-in-use";
inline constexpr const char* kRequiereInicioReciente = "requires-recent-login";
inline constexpr const char* kSinUsuario = "no-current-user";
// A session's renewal found its account gone (deleted), not merely the session ended.
inline constexpr const char* kCuentaInexistente = "user-not-found";
}  // namespace codigoNube

class ErrorNube : public std::runtime_error {
public:
    ErrorNube(std::string codigo, const std::string& mensaje)
        : std::runtime_error(mensaje.empty() ? codigo : mensaje), codigo_(std::move(codigo)) {}

    const std::string& codigo() const noexcept { return codigo_; }

private:
    std::string codigo_;
};

}  // namespace ralvenix::plugins
