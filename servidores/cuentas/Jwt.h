#pragma once
// JSON Web Tokens as the sign-in service issues them and as a service account signs its
// access request: base64url, the three parts, and RS256 signatures (OpenSSL). Nothing
// here trusts a token: VerificadorTokens decides.

#include <optional>
#include <string>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix::cuentas {

std::string base64Url(std::string_view bytes);
// nullopt for anything that is not base64url (padding tolerated).
std::optional<std::string> desdeBase64Url(std::string_view texto);

struct JwtLeido {
    Mapa cabecera;
    Mapa carga;
    std::string firmado;  // "<cabecera>.<carga>" as received: what the signature covers
    std::string firma;    // decoded
};

// nullopt when it is not three base64url parts whose first two are JSON objects.
std::optional<JwtLeido> leerJwt(std::string_view token);

// Checks an RS256 signature of `datos` against a PEM certificate or public key; false
// for a wrong signature or a key that cannot be read.
bool firmaRs256Valida(const std::string& datos, const std::string& firma, const std::string& pemPublica);

// "<cabecera>.<carga>.<firma>" signed RS256 with a PEM private key; raises
// std::runtime_error when the key cannot be read.
std::string firmarJwtRs256(const Mapa& cabecera, const Mapa& carga, const std::string& pemPrivada);

}  // namespace ralvenix::cuentas
