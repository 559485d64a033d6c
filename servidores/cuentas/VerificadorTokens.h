#pragma once
// Checks a caller's identity token as the sign-in service issues them: signed RS256 by
// one of the service's published keys (by `kid`), for this project (audience and issuer),
// not expired, not issued in the future, with a subject (the user id), of the service's
// tenant (none: the project's own accounts, without a tenant). Unsigned tokens
// ("alg":"none", what the sign-in emulator issues) pass only in emulator mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ralvenix::cuentas {

// The published keys, each a PEM certificate under its key id.
class FuenteClaves {
public:
    virtual ~FuenteClaves() = default;
    // nullopt for an unknown id (or when the keys cannot be had).
    virtual std::optional<std::string> clave(const std::string& kid) = 0;
};

struct IdentidadVerificada {
    std::string uid;
    std::int64_t autenticadoSegundos = 0;  // auth_time: when the password was last proved
};

class VerificadorTokens {
public:
    // `reloj` gives seconds since 1970 UTC (empty: the system clock).
    VerificadorTokens(std::string projectId, std::shared_ptr<FuenteClaves> claves, bool modoEmulador,
                      std::function<std::int64_t()> reloj = {}, std::string inquilino = {});

    // nullopt for anything but a valid token of this project.
    std::optional<IdentidadVerificada> verificar(const std::string& token) const;
    // The clock tokens are judged by, in seconds since 1970 UTC.
    std::int64_t ahoraSegundos() const { return reloj_(); }

private:
    std::string projectId_, inquilino_;
    std::shared_ptr<FuenteClaves> claves_;
    bool modoEmulador_;
    std::function<std::int64_t()> reloj_;
};

}  // namespace ralvenix::cuentas
