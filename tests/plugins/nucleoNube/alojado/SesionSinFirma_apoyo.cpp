/*
 * Builds the unsigned JWT that the session hands out: a fixed header and the JSON claims, both in
 * base64url. Each call reads the clock again, so no token is kept.
 */
#include "plugins/nucleoNube/alojado/SesionSinFirma.h"

#include <QByteArray>

#include "base/FechaHora.h"
#include "base/Json.h"

namespace ralvenix::plugins::pruebas {
namespace {

// JWT parts use the URL alphabet and carry no "=" padding.
std::string enBase64Url(const std::string& texto) {
    return QByteArray::fromStdString(texto)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

}  // namespace

std::string SesionSinFirma::token() const {
    // JWT times count whole seconds.
    const std::int64_t ahora = FechaHora::ahoraUtc().microsegundosDesdeEpoca() / 1'000'000;
    const Mapa reclamaciones{{"iss", "https://securetoken.google.com/" + proyecto_},
                             {"aud", proyecto_},
                             {"auth_time", ahora},
                             {"user_id", uid_},
                             {"sub", uid_},
                             {"iat", ahora},
                             {"exp", ahora + 3600},
                             {"firebase", Mapa{{"sign_in_provider", "password"}}}};
    // The signature is empty, but its dot stays: a JWT has three parts.
    return enBase64Url(R"({"alg":"none","typ":"JWT"})") + "." + enBase64Url(escribirJson(Valor(reclamaciones))) + ".";
}

}  // namespace ralvenix::plugins::pruebas
