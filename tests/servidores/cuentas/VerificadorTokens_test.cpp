// Identity tokens: only a token signed by a published key, for this project, in its
// lifetime and with a subject names a caller; unsigned ones only in emulator mode.
#include "cuentas/VerificadorTokens.h"

#include <gtest/gtest.h>

#include "cuentas/ClavesPublicadas.h"
#include "cuentas/Jwt.h"
#include "servidores/cuentas/ClavesPrueba_apoyo.h"

namespace ralvenix::pruebas {
namespace {

constexpr std::int64_t kAhora = 1'800'000'000;

class VerificadorTokensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        buenas = new ClavesPrueba(ClavesPrueba::crear());
        ajenas = new ClavesPrueba(ClavesPrueba::crear());
    }
    static void TearDownTestSuite() {
        delete buenas;
        delete ajenas;
    }

    cuentas::VerificadorTokens verificador(bool emulador) {
        return cuentas::VerificadorTokens("demo", claves, emulador, [] { return kAhora; });
    }

    static ClavesPrueba* buenas;
    static ClavesPrueba* ajenas;
    PublicadorClaves publicador{{{"k1", buenas->certificadoPem}}};
    std::shared_ptr<cuentas::ClavesPublicadas> claves = std::make_shared<cuentas::ClavesPublicadas>(publicador.url());
};
ClavesPrueba* VerificadorTokensTest::buenas = nullptr;
ClavesPrueba* VerificadorTokensTest::ajenas = nullptr;

Mapa con(Mapa carga, const char* clave, Valor valor) {
    carga.poner(clave, std::move(valor));
    return carga;
}

TEST_F(VerificadorTokensTest, SoloLosTokensValidosNombranAlLlamante) {
    const Mapa buena = cargaToken("demo", "uid-ana", kAhora);
    const std::string firmado = tokenFirmado(*buenas, "k1", buena);
    std::string alterado = firmado;
    alterado[firmado.find('.') + 5] ^= 1;  // one bit of the claims
    const struct {
        const char* caso;
        std::string token;
        bool valido;
        bool validoEnEmulador;
    } casos[] = {
        {"firmado y vigente", firmado, true, true},
        {"sin firma", tokenSinFirma(buena), false, true},
        {"vencido", tokenFirmado(*buenas, "k1", con(buena, "exp", kAhora - 1)), false, false},
        {"sin vencimiento", tokenFirmado(*buenas, "k1", [&] { Mapa m = buena; m.quitar("exp"); return m; }()), false, false},
        {"emitido en el futuro", tokenFirmado(*buenas, "k1", con(buena, "iat", kAhora + 3600)), false, false},
        {"otra audiencia", tokenFirmado(*buenas, "k1", con(buena, "aud", "otro")), false, false},
        {"otro emisor", tokenFirmado(*buenas, "k1", con(buena, "iss", "https://securetoken.google.com/otro")), false, false},
        {"sin sujeto", tokenFirmado(*buenas, "k1", con(buena, "sub", "")), false, false},
        {"clave desconocida", tokenFirmado(*ajenas, "k2", buena), false, false},
        {"clave ajena con id conocido", tokenFirmado(*ajenas, "k1", buena), false, false},
        {"alterado", alterado, false, false},
        {"sin firma con firma basura", tokenSinFirma(buena) + "AAAA", false, false},
        {"vacío", "", false, false},
        {"no es un token", "xx.yy", false, false},
        {"cuatro partes", firmado + ".x", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto fuera = verificador(false).verificar(c.token);
        const auto dentro = verificador(true).verificar(c.token);
        EXPECT_EQ(fuera.has_value(), c.valido);
        EXPECT_EQ(dentro.has_value(), c.validoEnEmulador);
        if (fuera) {
            EXPECT_EQ(fuera->uid, "uid-ana");
        }
        if (dentro) {
            EXPECT_EQ(dentro->uid, "uid-ana");
        }
    }
}

TEST_F(VerificadorTokensTest, UnInquilinoSoloAceptaSusCuentas) {
    const Mapa buena = cargaToken("demo", "uid-ana", kAhora);
    const cuentas::VerificadorTokens deT1("demo", claves, false, [] { return kAhora; }, "t1");
    const struct {
        const char* caso;
        Mapa carga;
        bool delProyecto;  // valid for a service without a tenant
        bool deT1;
    } casos[] = {
        {"sin inquilino", buena, true, false},
        {"de t1", con(buena, "firebase", Mapa{{"sign_in_provider", "password"}, {"tenant", "t1"}}), false, true},
        {"de otro inquilino", con(buena, "firebase", Mapa{{"tenant", "t2"}}), false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string token = tokenFirmado(*buenas, "k1", c.carga);
        EXPECT_EQ(verificador(false).verificar(token).has_value(), c.delProyecto);
        EXPECT_EQ(deT1.verificar(token).has_value(), c.deT1);
    }
}

TEST_F(VerificadorTokensTest, LasClavesSeTraenUnaVezYLosIdsFalsosNoInsisten) {
    const auto v = verificador(false);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(v.verificar(tokenFirmado(*buenas, "k1", cargaToken("demo", "u", kAhora))));
    EXPECT_EQ(publicador.pedidos(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(v.verificar(tokenFirmado(*ajenas, "falsa-" + std::to_string(i),
                                                                       cargaToken("demo", "u", kAhora))));
    EXPECT_EQ(publicador.pedidos(), 1);
}

TEST(Jwt, Base64UrlIdaYVuelta) {
    for (const std::string& bytes :
         std::vector<std::string>{"", "f", "fo", "foo", "foob", "fooba", "foobar", std::string("\xff\xfe\x00\x01", 4)}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(cuentas::desdeBase64Url(cuentas::base64Url(bytes)), bytes);
    }
    EXPECT_EQ(cuentas::base64Url("\xfb\xff"), "-_8");
    EXPECT_FALSE(cuentas::desdeBase64Url("a"));
    EXPECT_FALSE(cuentas::desdeBase64Url("ab$c"));
}

}  // namespace
}  // namespace ralvenix::pruebas
