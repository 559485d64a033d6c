// The account service's configuration: what it needs, and what it refuses because it
// could not work or would not be safe.
#include "cuentas/ConfiguracionCuentas.h"

#include <gtest/gtest.h>

namespace ralvenix::pruebas {
namespace {

TEST(ConfiguracionCuentas, LoQueNecesitaYLoQueRechaza) {
    // Left without braces so each row can add its own members and close the object.
    const std::string base = R"("projectId":"demo","version":{"appVersion":"1.2.0","databaseVersion":3})";
    // The error is a fragment to look for in the exception's message, not the whole text.
    const struct {
        const char* caso;
        std::string json;
        const char* error;  // "" when accepted
    } casos[] = {
        {"emuladores", "{" + base + R"(,"emuladorAutenticacion":"127.0.0.1:9099","emuladorDocumentos":"127.0.0.1:8080"})", ""},
        {"cuenta de servicio", "{" + base + R"(,"archivoCuentaServicio":"/etc/clave.json"})", ""},
        {"sin credencial", "{" + base + "}", "\"archivoCuentaServicio\": falta"},
        {"sin proyecto", R"({"version":{"appVersion":"1"},"emuladorAutenticacion":"127.0.0.1:9099"})", "\"projectId\": falta"},
        {"sin versión", R"({"projectId":"demo","emuladorAutenticacion":"127.0.0.1:9099"})", "\"version.appVersion\": falta"},
        {"emulador ajeno", "{" + base + R"(,"emuladorAutenticacion":"10.1.1.1:9099"})", "\"emuladorAutenticacion\": se esperaba"},
        {"red sin HTTPS", "{" + base + R"(,"archivoCuentaServicio":"/c.json","direccion":"0.0.0.0"})", "no es local"},
        {"HTTPS a medias", "{" + base + R"(,"archivoCuentaServicio":"/c.json","certificado":"c.pem"})", "HTTPS necesita"},
        {"puerto malo", "{" + base + R"(,"archivoCuentaServicio":"/c.json","puerto":70000})", "\"puerto\""},
        {"no es JSON", "{", "no es JSON"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            const auto conf = cuentas::ConfiguracionCuentas::desdeJson(c.json);
            // Reached only when the configuration was accepted, so a row that expected a refusal
            // fails here.
            EXPECT_STREQ(c.error, "");
            // Accepted rows are built on base, which sets databaseVersion to 3.
            EXPECT_EQ(conf.servicio.version.databaseVersion, 3);
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            // Needed besides the search above: an empty fragment is found in any message, so a row
            // meant to be accepted would otherwise pass when it throws.
            EXPECT_STRNE(c.error, "");
        }
    }
    // Gives no listening address, port or tenant, so the checks below pin the defaults: loopback,
    // 8090 and an empty tenant. Naming the authentication emulator alone is enough for emulator
    // mode.
    const auto conf = cuentas::ConfiguracionCuentas::desdeJson("{" + base + R"(,"emuladorAutenticacion":"127.0.0.1:9099"})");
    EXPECT_TRUE(conf.modoEmulador());
    EXPECT_EQ(conf.escucha.direccion, "127.0.0.1");
    EXPECT_EQ(conf.escucha.puerto, 8090);
    EXPECT_EQ(conf.inquilino, "");
    EXPECT_EQ(cuentas::ConfiguracionCuentas::desdeJson("{" + base + R"(,"emuladorAutenticacion":"127.0.0.1:9099","tenantId":"t1"})")
                  .inquilino,
              "t1");
}

}  // namespace
}  // namespace ralvenix::pruebas
