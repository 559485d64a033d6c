// The documents' REST form: every value kind there and back (integers and decimals kept
// apart, NaN, timestamps to the nanosecond); and, where a documents emulator is given
// (RALVENIX_EMULADOR_DOCUMENTOS="127.0.0.1:puerto"), the account service's reads, writes,
// listings and tree deletions on it.
#include "cuentas/DocumentosFirestoreRest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "base/FechaHora.h"
#include "base/Json.h"

namespace ralvenix::pruebas {
namespace {

using cuentas::DocumentosFirestoreRest;

TEST(DocumentosFirestoreRest, CadaValorIdaYVuelta) {
    const struct {
        const char* caso;
        Valor valor;
        std::string forma;  // the REST JSON of the value
    } casos[] = {
        {"nulo", nullptr, R"({"nullValue":null})"},
        {"booleano", true, R"({"booleanValue":true})"},
        {"entero", 5, R"({"integerValue":"5"})"},
        {"entero grande", static_cast<long long>(9007199254740993LL), R"({"integerValue":"9007199254740993"})"},
        {"decimal", 5.0, R"({"doubleValue":5.0})"},
        {"texto", "ñandú", R"({"stringValue":"ñandú"})"},
        {"marca", MarcaTiempo{1'700'000'000, 123'456'789}, R"({"timestampValue":"2023-11-14T22:13:20.123456789Z"})"},
        {"lista", Lista{1, "a"}, R"({"arrayValue":{"values":[{"integerValue":"1"},{"stringValue":"a"}]}})"},
        {"mapa", Mapa{{"correo-electronico", "a@b.c"}},
         R"({"mapValue":{"fields":{"correo-electronico":{"stringValue":"a@b.c"}}}})"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Valor campos = DocumentosFirestoreRest::aCamposRest(Mapa{{"x", c.valor}});
        EXPECT_EQ(escribirJson(*campos.comoMapa().buscar("x")), c.forma);
        const Mapa vuelta = DocumentosFirestoreRest::desdeCamposRest(campos);
        EXPECT_EQ(*vuelta.buscar("x"), c.valor);
        EXPECT_EQ(vuelta.buscar("x")->tipo(), c.valor.tipo());
    }
    const Mapa nan = DocumentosFirestoreRest::desdeCamposRest(DocumentosFirestoreRest::aCamposRest(Mapa{{"x", std::nan("")}}));
    EXPECT_TRUE(std::isnan(nan.buscar("x")->comoDecimal()));
    // A date becomes a timestamp of the same instant.
    const FechaHora fecha = FechaHora::utc(2024, 2, 29, 12, 30, 1);
    const Mapa deFecha = DocumentosFirestoreRest::desdeCamposRest(DocumentosFirestoreRest::aCamposRest(Mapa{{"x", fecha}}));
    EXPECT_EQ(deFecha.buscar("x")->comoMarcaTiempo().microsegundos(), fecha.microsegundosDesdeEpoca());
}

TEST(DocumentosFirestoreRest, UnaFormaIlegibleEsUnErrorConCodigo) {
    for (const char* forma : {R"({"x":{"integerValue":"cinco"}})", R"({"x":{"rareValue":1}})", R"({"x":[]})",
                              R"({"x":{"stringValue":"a","integerValue":"1"}})"}) {
        SCOPED_TRACE(forma);
        try {
            DocumentosFirestoreRest::desdeCamposRest(leerJson(forma));
            ADD_FAILURE() << "se leyó";
        } catch (const plugins::ErrorNube& e) {
            EXPECT_FALSE(e.codigo().empty());
        } catch (const std::exception&) {
            ADD_FAILURE() << "error sin código";
        }
    }
}

TEST(DocumentosFirestoreRest, EnElEmulador) {
    const char* emulador = std::getenv("RALVENIX_EMULADOR_DOCUMENTOS");
    if (!emulador || !*emulador) GTEST_SKIP() << "sin emulador de documentos (RALVENIX_EMULADOR_DOCUMENTOS)";
    DocumentosFirestoreRest docs("demo-ralvenix-cuentas", emulador, cuentas::CredencialAdmin::deEmulador());
    const std::string raiz = "user/u-rest";
    docs.borrarArbol(raiz);
    EXPECT_FALSE(docs.leer(raiz));
    docs.establecer(raiz, Mapa{{"nombre", "Ana"}, {"correo-electronico", "ana@ejemplo.com"}});
    docs.establecer(raiz, Mapa{{"nombre", "Ana María"}});  // whole: the other key goes
    EXPECT_EQ(docs.leer(raiz), (Mapa{{"nombre", "Ana María"}}));
    // A document below a parent that does not exist is still found and removed.
    docs.establecer(raiz + "/datosSincronizados/dietas/registros/d1", Mapa{{"kgBH", 12.5}});
    for (int i = 0; i < 3; ++i)
        docs.establecer(raiz + "/CopiaSeguridad/c" + std::to_string(i), Mapa{{"FechaCarga", MarcaTiempo{1'700'000'000 + i, 0}}});
    EXPECT_EQ(docs.listar(raiz + "/CopiaSeguridad").size(), 3u);
    docs.borrarArbol(raiz);
    EXPECT_FALSE(docs.leer(raiz));
    EXPECT_TRUE(docs.listar(raiz + "/CopiaSeguridad").empty());
    EXPECT_TRUE(docs.listar(raiz + "/datosSincronizados/dietas/registros").empty());
}

}  // namespace
}  // namespace ralvenix::pruebas
