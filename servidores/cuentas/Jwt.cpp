#include "cuentas/Jwt.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

#include "base/Json.h"

namespace ralvenix::cuentas {
namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int valorBase64(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-' || c == '+') return 62;
    if (c == '_' || c == '/') return 63;
    return -1;
}

std::optional<Mapa> objetoJson(std::string_view parte) {
    const auto bytes = desdeBase64Url(parte);
    if (!bytes) return std::nullopt;
    try {
        Valor v = leerJson(*bytes);
        if (!v.esMapa()) return std::nullopt;
        return std::move(v.comoMapa());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct LiberarBio {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct LiberarClave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberarContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Clave = std::unique_ptr<EVP_PKEY, LiberarClave>;

std::unique_ptr<BIO, LiberarBio> bioDe(const std::string& pem) {
    return std::unique_ptr<BIO, LiberarBio>(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

// A certificate's key (what the sign-in service publishes) or a bare public key.
Clave clavePublica(const std::string& pem) {
    if (auto bio = bioDe(pem)) {
        if (X509* certificado = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
            Clave clave(X509_get_pubkey(certificado));
            X509_free(certificado);
            return clave;
        }
    }
    auto bio = bioDe(pem);
    return Clave(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

}  // namespace

std::string base64Url(std::string_view bytes) {
    std::string r;
    r.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        r += kAlfabeto[(n >> 18) & 63];
        r += kAlfabeto[(n >> 12) & 63];
        r += kAlfabeto[(n >> 6) & 63];
        r += kAlfabeto[n & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        r += kAlfabeto[(n >> 18) & 63];
        r += kAlfabeto[(n >> 12) & 63];
    } else if (i + 2 == bytes.size()) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        r += kAlfabeto[(n >> 18) & 63];
        r += kAlfabeto[(n >> 12) & 63];
        r += kAlfabeto[(n >> 6) & 63];
    }
    return r;
}

std::optional<std::string> desdeBase64Url(std::string_view texto) {
    while (!texto.empty() && texto.back() == '=') texto.remove_suffix(1);
    if (texto.size() % 4 == 1) return std::nullopt;
    std::string r;
    r.reserve(texto.size() * 3 / 4);
    unsigned acumulado = 0;
    int bits = 0;
    for (char c : texto) {
        const int v = valorBase64(c);
        if (v < 0) return std::nullopt;
        acumulado = (acumulado << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            r += static_cast<char>((acumulado >> bits) & 0xFF);
        }
    }
    return r;
}

std::optional<JwtLeido> leerJwt(std::string_view token) {
    const auto punto1 = token.find('.');
    const auto punto2 = punto1 == std::string_view::npos ? punto1 : token.find('.', punto1 + 1);
    if (punto2 == std::string_view::npos || token.find('.', punto2 + 1) != std::string_view::npos) return std::nullopt;
    auto cabecera = objetoJson(token.substr(0, punto1));
    auto carga = objetoJson(token.substr(punto1 + 1, punto2 - punto1 - 1));
    auto firma = desdeBase64Url(token.substr(punto2 + 1));
    if (!cabecera || !carga || !firma) return std::nullopt;
    return JwtLeido{std::move(*cabecera), std::move(*carga), std::string(token.substr(0, punto2)), std::move(*firma)};
}

bool firmaRs256Valida(const std::string& datos, const std::string& firma, const std::string& pemPublica) {
    const Clave clave = clavePublica(pemPublica);
    if (!clave || EVP_PKEY_base_id(clave.get()) != EVP_PKEY_RSA) return false;
    std::unique_ptr<EVP_MD_CTX, LiberarContexto> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, clave.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(firma.data()), firma.size(),
                            reinterpret_cast<const unsigned char*>(datos.data()), datos.size()) == 1;
}

std::string firmarJwtRs256(const Mapa& cabecera, const Mapa& carga, const std::string& pemPrivada) {
    auto bio = bioDe(pemPrivada);
    const Clave clave(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!clave) throw std::runtime_error("la clave privada no se puede leer");
    const std::string datos = base64Url(escribirJson(Valor(cabecera))) + "." + base64Url(escribirJson(Valor(carga)));
    std::unique_ptr<EVP_MD_CTX, LiberarContexto> ctx(EVP_MD_CTX_new());
    std::size_t largo = 0;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, clave.get()) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &largo, reinterpret_cast<const unsigned char*>(datos.data()), datos.size()) != 1)
        throw std::runtime_error("no se pudo firmar");
    std::string firma(largo, '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(firma.data()), &largo,
                       reinterpret_cast<const unsigned char*>(datos.data()), datos.size()) != 1)
        throw std::runtime_error("no se pudo firmar");
    firma.resize(largo);
    return datos + "." + base64Url(firma);
}

}  // namespace ralvenix::cuentas
