#include "cuentas/VerificadorTokens.h"

#include <chrono>

#include "cuentas/Jwt.h"

namespace ralvenix::cuentas {
namespace {

// Clocks of two machines differ a little.
constexpr std::int64_t kHolguraSegundos = 60;

std::string textoReclamo(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    return v && v->esTexto() ? v->comoTexto() : std::string();
}

std::optional<std::int64_t> segundosReclamo(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    if (v && v->esEntero()) return v->comoEntero();
    if (v && v->esDecimal()) return static_cast<std::int64_t>(v->comoDecimal());
    return std::nullopt;
}

}  // namespace

VerificadorTokens::VerificadorTokens(std::string projectId, std::shared_ptr<FuenteClaves> claves, bool modoEmulador,
                                     std::function<std::int64_t()> reloj, std::string inquilino)
    : projectId_(std::move(projectId)),
      inquilino_(std::move(inquilino)),
      claves_(std::move(claves)),
      modoEmulador_(modoEmulador),
      reloj_(std::move(reloj)) {
    if (!reloj_)
        reloj_ = [] {
            using namespace std::chrono;
            return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        };
}

std::optional<IdentidadVerificada> VerificadorTokens::verificar(const std::string& token) const {
    if (token.empty() || token.size() > 16 * 1024) return std::nullopt;
    const auto jwt = leerJwt(token);
    if (!jwt) return std::nullopt;
    const std::string algoritmo = textoReclamo(jwt->cabecera, "alg");
    if (algoritmo == "RS256") {
        const auto pem = claves_ ? claves_->clave(textoReclamo(jwt->cabecera, "kid")) : std::nullopt;
        if (!pem || !firmaRs256Valida(jwt->firmado, jwt->firma, *pem)) return std::nullopt;
    } else if (!(algoritmo == "none" && modoEmulador_ && jwt->firma.empty())) {
        return std::nullopt;
    }
    const Mapa& c = jwt->carga;
    const std::int64_t ahora = reloj_();
    const auto vence = segundosReclamo(c, "exp");
    const auto emitido = segundosReclamo(c, "iat");
    const auto autenticado = segundosReclamo(c, "auth_time");
    const std::string uid = textoReclamo(c, "sub");
    if (textoReclamo(c, "aud") != projectId_ || textoReclamo(c, "iss") != "https://securetoken.google.com/" + projectId_) return std::nullopt;
    if (!vence || *vence <= ahora || !emitido || *emitido > ahora + kHolguraSegundos) return std::nullopt;
    if (!autenticado || *autenticado > ahora + kHolguraSegundos) return std::nullopt;
    if (uid.empty() || uid.size() > 128) return std::nullopt;
    // A tenant's uids are its own: the same uid elsewhere in the project is another account.
    const Valor* firebase = c.buscar("firebase");
    const std::string inquilino = firebase && firebase->esMapa() ? textoReclamo(firebase->comoMapa(), "tenant") : "";
    if (inquilino != inquilino_) return std::nullopt;
    return IdentidadVerificada{uid, *autenticado};
}

}  // namespace ralvenix::cuentas
