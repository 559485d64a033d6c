// The service's admin credential: a key file anyone else can read is refused; a good one
// is exchanged for an access token with an assertion signed by its key, kept until near
// its expiry.
#include "cuentas/CredencialAdmin.h"

#include <httplib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "apoyo/CarpetaTemporal.h"
#include "base/Json.h"
#include "comunNube/ErrorNube.h"
#include "cuentas/Jwt.h"
#include "servidores/cuentas/ClavesPrueba_apoyo.h"

namespace ralvenix::pruebas {
namespace {

// urlToken is the address the credential will call, and also the audience its assertion must
// carry.
std::string claveServicio(const ClavesPrueba& claves, const std::string& urlToken) {
    return escribirJson(Valor(Mapa{{"type", "service_account"},
                                   {"project_id", "demo"},
                                   {"private_key_id", "id-clave"},
                                   {"private_key", claves.privadaPem},
                                   {"client_email", "cuentas@demo.iam.gserviceaccount.com"},
                                   {"token_uri", urlToken}}));
}

// The temporary stream closes at the end of its statement, so the text is on disk before the mode
// is set. The mode is set explicitly because the one given at creation depends on the umask. Cases
// reuse the same file name, which works while the owner keeps write permission.
std::string escribirClave(const CarpetaTemporal& carpeta, const std::string& texto, mode_t modo) {
    const std::string ruta = carpeta.archivo("clave.json");
    std::ofstream(ruta) << texto;
    ::chmod(ruta.c_str(), modo);
    return ruta;
}

TEST(CredencialAdmin, UnaClaveQueOtrosPuedenLeerSeRechaza) {
    const ClavesPrueba claves = ClavesPrueba::crear();
    CarpetaTemporal carpeta;
    // Modes are octal: 0640 adds reading for the group and 0644 for everyone, and either is enough
    // for refusal even though the content is good.
    const struct {
        const char* caso;
        std::string texto;
        mode_t modo;
        const char* error;  // "" when taken
    } casos[] = {
        {"solo del dueño", claveServicio(claves, "https://oauth2.googleapis.com/token"), 0600, ""},
        {"legible por el grupo", claveServicio(claves, "https://oauth2.googleapis.com/token"), 0640, "solo por su dueño"},
        {"legible por todos", claveServicio(claves, "https://oauth2.googleapis.com/token"), 0644, "solo por su dueño"},
        {"token en claro", claveServicio(claves, "http://oauth2.example/token"), 0600, "debe ser HTTPS"},
        {"no es una clave", R"({"type":"authorized_user"})", 0600, "falta \"client_email\""},
        {"no es JSON", "x", 0600, "no es JSON"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta = escribirClave(carpeta, c.texto, c.modo);
        try {
            cuentas::CredencialAdmin::deArchivo(ruta);
            EXPECT_STREQ(c.error, "");
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_STRNE(c.error, "");
            // The message may end up in a log, so it must not quote the key's text.
            EXPECT_EQ(std::string(e.what()).find("PRIVATE KEY"), std::string::npos);
        }
    }
    // A missing file raises the same exception type as a bad one.
    EXPECT_THROW(cuentas::CredencialAdmin::deArchivo(carpeta.archivo("no-existe.json")), std::runtime_error);
}

TEST(CredencialAdmin, CambiaUnaAsercionFirmadaPorUnTokenDeAcceso) {
    const ClavesPrueba claves = ClavesPrueba::crear();
    httplib::Server puntoToken;
    std::atomic<int> pedidos{0};
    std::string asercion, concesion;
    // Runs on the server's thread. The test reads the two strings only after cabecera() has
    // returned, when the request has been answered.
    puntoToken.Post("/token", [&](const httplib::Request& p, httplib::Response& r) {
        ++pedidos;
        asercion = p.get_param_value("assertion");
        concesion = p.get_param_value("grant_type");
        r.set_content(R"({"access_token":"acceso-1","expires_in":3599,"token_type":"Bearer"})", "application/json");
    });
    // Bound before the key file is written, because the port goes into its token address.
    const int puerto = puntoToken.bind_to_any_port("127.0.0.1");
    std::thread hilo([&] { puntoToken.listen_after_bind(); });
    std::int64_t ahora = 1'800'000'000;

    CarpetaTemporal carpeta;
    const std::string url = "http://127.0.0.1:" + std::to_string(puerto) + "/token";
    // The clock is captured by reference, so adding to ahora moves the credential's time without
    // waiting.
    auto credencial = cuentas::CredencialAdmin::deArchivo(escribirClave(carpeta, claveServicio(claves, url), 0600),
                                                          [&] { return ahora; });
    EXPECT_EQ(credencial->cabecera(), "Bearer acceso-1");
    EXPECT_EQ(concesion, "urn:ietf:params:oauth:grant-type:jwt-bearer");
    const auto jwt = cuentas::leerJwt(asercion);
    ASSERT_TRUE(jwt);
    // Checks the assertion against the certificate of the same pair, which proves the file's
    // private key signed it.
    EXPECT_TRUE(cuentas::firmaRs256Valida(jwt->firmado, jwt->firma, claves.certificadoPem));
    EXPECT_EQ(jwt->carga.buscar("iss")->comoTexto(), "cuentas@demo.iam.gserviceaccount.com");
    EXPECT_EQ(jwt->carga.buscar("aud")->comoTexto(), url);
    EXPECT_EQ(jwt->cabecera.buscar("kid")->comoTexto(), "id-clave");

    // The token lasts 3599 seconds, so 599 remain here and 199 after the next step.
    ahora += 3000;  // still ten minutes of life: kept
    EXPECT_EQ(credencial->cabecera(), "Bearer acceso-1");
    // The server gives the same token each time, so only the request count shows whether it was
    // kept or renewed.
    EXPECT_EQ(pedidos, 1);
    ahora += 400;  // under five minutes left: renewed
    credencial->cabecera();
    EXPECT_EQ(pedidos, 2);

    EXPECT_EQ(cuentas::CredencialAdmin::deEmulador()->cabecera(), "Bearer owner");
    while (!puntoToken.is_running()) std::this_thread::yield();
    // Stopping makes the listening call return; without it the join would wait forever.
    puntoToken.stop();
    hilo.join();
}

}  // namespace
}  // namespace ralvenix::pruebas
