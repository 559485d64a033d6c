/*
 * Produces RSA key material, tokens made with it, and an HTTP endpoint that publishes
 * certificates. The private half of a ClavesPrueba signs in tokenFirmado, and its certificate is
 * what a caller hands to PublicadorClaves. Nothing here ties the two together: the caller must use
 * the same kid in both places for a verifier to find the certificate. The publisher answers from
 * its own thread until it is destroyed.
 */
#include "servidores/cuentas/ClavesPrueba_apoyo.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <stdexcept>

#include "base/Json.h"
#include "cuentas/Jwt.h"

namespace ralvenix::pruebas {
namespace {

// Runs an OpenSSL PEM writer against a memory buffer. The buffer still belongs to the BIO, so its
// bytes are copied before the BIO is freed.
std::string pemDe(int (*escribir)(BIO*, void*), void* objeto) {
    BIO* bio = BIO_new(BIO_s_mem());
    escribir(bio, objeto);
    char* datos = nullptr;
    const long largo = BIO_get_mem_data(bio, &datos);
    std::string pem(datos, static_cast<std::size_t>(largo));
    BIO_free(bio);
    return pem;
}

}  // namespace

ClavesPrueba ClavesPrueba::crear() {
    EVP_PKEY* clave = EVP_RSA_gen(2048);
    X509* certificado = X509_new();
    if (!clave || !certificado) throw std::runtime_error("no se pudo hacer la clave de prueba");
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(certificado, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificado), 1);
    // Valid from an hour ago until a day from now, so a slightly late clock still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificado), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificado), 86400);
    X509_set_pubkey(certificado, clave);
    X509_NAME* nombre = X509_get_subject_name(certificado);
    X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("prueba"), -1, -1, 0);
    // Issuer equal to subject is what makes the certificate self-signed.
    X509_set_issuer_name(certificado, nombre);
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificado, clave, EVP_sha256());
    ClavesPrueba c;
    c.privadaPem = pemDe(
        [](BIO* b, void* k) {
            return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr);
        },
        clave);
    c.certificadoPem = pemDe([](BIO* b, void* x) { return PEM_write_bio_X509(b, static_cast<X509*>(x)); }, certificado);
    X509_free(certificado);
    // The certificate holds its own reference to the key, so both need freeing.
    EVP_PKEY_free(clave);
    return c;
}

// With ahora at 1000, iat is 990 and exp 4590: a life of 3600 seconds, begun ten seconds ago.
Mapa cargaToken(const std::string& proyecto, const std::string& uid, std::int64_t ahora) {
    return Mapa{{"iss", "https://securetoken.google.com/" + proyecto},
                {"aud", proyecto},
                {"auth_time", ahora - 10},
                {"user_id", uid},
                {"sub", uid},
                {"iat", ahora - 10},
                {"exp", ahora + 3590}};
}

std::string tokenFirmado(const ClavesPrueba& claves, const std::string& kid, const Mapa& carga) {
    return cuentas::firmarJwtRs256(Mapa{{"alg", "RS256"}, {"kid", kid}, {"typ", "JWT"}}, carga, claves.privadaPem);
}

std::string tokenSinFirma(const Mapa& carga) {
    // The final dot leaves an empty third part, keeping the three-part shape of a JWT.
    return cuentas::base64Url(escribirJson(Valor(Mapa{{"alg", "none"}, {"typ", "JWT"}}))) + "." +
           cuentas::base64Url(escribirJson(Valor(carga))) + ".";
}

PublicadorClaves::PublicadorClaves(std::map<std::string, std::string> certificados)
    : servidor_(std::make_unique<httplib::Server>()) {
    Mapa cuerpo;
    for (const auto& [kid, pem] : certificados) cuerpo.poner(kid, pem);
    const std::string json = escribirJson(Valor(cuerpo));
    servidor_->Get("/claves", [this, json](const httplib::Request&, httplib::Response& r) {
        ++pedidos_;
        r.set_header("Cache-Control", "public, max-age=3600, must-revalidate, no-transform");
        r.set_content(json, "application/json");
    });
    // Binding happens before the thread starts, so url() has its port once the constructor
    // returns.
    puerto_ = servidor_->bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_->listen_after_bind(); });
}

PublicadorClaves::~PublicadorClaves() {
    // The server's stop does nothing before it runs.
    while (!servidor_->is_running()) std::this_thread::yield();
    servidor_->stop();
    // Joined before the members go, since destroying a thread that is still joinable ends the
    // program.
    hilo_.join();
}

std::string PublicadorClaves::url() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/claves"; }

}  // namespace ralvenix::pruebas
