#include "base/Valor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Json.h"

using namespace ralvenix;

TEST(Valor, LosMapasSeComparanClavePorClave) {
    EXPECT_EQ(Valor(Mapa{{"a", 1}, {"b", Mapa{{"x", 1}, {"y", 2}}}}), Valor(Mapa{{"b", Mapa{{"y", 2}, {"x", 1}}}, {"a", 1}}));
    EXPECT_NE(Valor(Mapa{{"a", 1}, {"b", 2}}), Valor(Mapa{{"a", 1}, {"c", 2}}));
    EXPECT_NE(Valor(Mapa{{"a", 1}}), Valor(Mapa{{"a", 1}, {"b", 2}}));
    EXPECT_NE(Valor(Mapa{{"a", 1}, {"b", 2}}), Valor(Mapa{{"a", 1}}));
    EXPECT_NE(Valor(Mapa{{"a", 5}}), Valor(Mapa{{"a", 5.0}}));
    // Lists keep their order.
    EXPECT_NE(Valor(Lista{1, 2}), Valor(Lista{2, 1}));
}

TEST(Valor, EnterosYDecimalesSonDistintos) {
    EXPECT_NE(Valor(5), Valor(5.0));
    EXPECT_TRUE(Valor(5).esEntero());
    EXPECT_TRUE(Valor(5.0).esDecimal());
    EXPECT_THROW(Valor(5).comoDecimal(), ErrorTipoValor);
    EXPECT_THROW(Valor(5.0).comoEntero(), ErrorTipoValor);
    EXPECT_EQ(Valor(5).comoNumero(), 5.0);
    EXPECT_THROW(Valor("5").comoNumero(), ErrorTipoValor);
}

TEST(Valor, MapaGuardaElOrdenYReemplazaEnSuLugar) {
    Mapa m{{"z", 1}, {"a", 2}};
    m.poner("m", 3);
    m.poner("z", 9);
    std::vector<std::string> claves;
    for (const auto& [k, v] : m) claves.push_back(k);
    EXPECT_EQ(claves, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(m.buscar("z")->comoEntero(), 9);
    EXPECT_TRUE(m.quitar("a"));
    EXPECT_FALSE(m.contiene("a"));
}

// Past the size where keys are found through the index, every operation still sees each key
// once, where it was put: sets in place, removals, copies and comparisons.
TEST(Valor, MapaGrandeGuardaElOrdenYHallaCadaClave) {
    const std::size_t n = 4 * Mapa::kIndiceDesde + 3;
    Mapa m;
    for (std::size_t i = 0; i < n; ++i) m.poner("clave" + std::to_string(i), static_cast<long long>(i));
    m.poner("clave7", "siete");
    m["clave9"] = 90;
    EXPECT_FALSE(m.anadirNueva("clave3", 0));
    for (std::size_t i = 0; i < n; i += 2) EXPECT_TRUE(m.quitar("clave" + std::to_string(i)));
    EXPECT_FALSE(m.quitar("clave0"));
    EXPECT_TRUE(m.anadirNueva("clave0", -1));

    std::vector<std::string> esperadas;
    for (std::size_t i = 1; i < n; i += 2) esperadas.push_back("clave" + std::to_string(i));
    esperadas.push_back("clave0");
    std::vector<std::string> claves;
    for (const auto& [k, v] : m) claves.push_back(k);
    EXPECT_EQ(claves, esperadas);
    for (std::size_t i = 1; i < n; i += 2) ASSERT_TRUE(m.contiene("clave" + std::to_string(i))) << i;
    EXPECT_EQ(*m.buscar("clave7"), Valor("siete"));
    EXPECT_EQ(*m.buscar("clave9"), Valor(90));
    EXPECT_EQ(*m.buscar("clave0"), Valor(-1));
    EXPECT_FALSE(m.contiene("clave2"));

    Mapa copia = m;
    EXPECT_EQ(copia, m);
    copia.poner("clave1", "otro");
    EXPECT_NE(copia, m);
    EXPECT_EQ(*copia.buscar("clave1"), Valor("otro"));
}

TEST(Valor, CopiaNoCompartida) {
    Valor original(Mapa{{"lista", Lista{1, 2}}});
    Valor copia = original;
    copia.comoMapa()["lista"].comoLista().push_back(3);
    EXPECT_EQ(original.comoMapa().buscar("lista")->comoLista().size(), 2u);
    EXPECT_EQ(copia.comoMapa().buscar("lista")->comoLista().size(), 3u);
}

TEST(Valor, TextoComoLoImprimeElLenguaje) {
    EXPECT_EQ(Valor().aTexto(), "null");
    EXPECT_EQ(Valor(true).aTexto(), "true");
    EXPECT_EQ(Valor(50).aTexto(), "50");
    EXPECT_EQ(Valor(50.0).aTexto(), "50.0");
    EXPECT_EQ(Valor(Lista{1, "a"}).aTexto(), "[1, a]");
    EXPECT_EQ(Valor(Mapa{{"k", 1.5}}).aTexto(), "{k: 1.5}");
}

TEST(Json, IdaYVueltaConservaOrdenYTipos) {
    const char* casos[] = {
        R"({"b":5,"a":5.0,"c":[1,2.5,"x",null,true,false],"d":{"z":{},"y":[]}})",
        R"([])",
        R"("texto con \"comillas\" y \\ y \n")",
        R"({"grande":1e+21,"chico":1e-7,"neg":-0.0,"entero":-9223372036854775808})",
        R"({"acentos":"Nutrición ñandú €"})",
    };
    for (const char* c : casos) EXPECT_EQ(escribirJson(leerJson(c)), c);
}

TEST(Json, LecturaDeFormas) {
    EXPECT_TRUE(leerJson("5").esEntero());
    EXPECT_TRUE(leerJson("5.0").esDecimal());
    EXPECT_TRUE(leerJson("5e2").esDecimal());
    EXPECT_TRUE(leerJson("18446744073709551616").esDecimal());
    EXPECT_EQ(leerJson(R"("\u00e9\ud83d\ude00")").comoTexto(), "é😀");
    EXPECT_EQ(leerJson(" \n{ \"a\" : 1 } ").comoMapa().buscar("a")->comoEntero(), 1);
    // Plain text before and after an escape; decimals out of range read as infinity or zero.
    EXPECT_EQ(leerJson(R"("Maíz \"rolado\"\n\\fin")").comoTexto(), "Maíz \"rolado\"\n\\fin");
    EXPECT_EQ(leerJson(R"("")").comoTexto(), "");
    EXPECT_EQ(leerJson("1e400").comoDecimal(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leerJson("-1e400").comoDecimal(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(leerJson("1e-400").comoDecimal(), 0.0);
    EXPECT_EQ(leerJson("0.1").comoDecimal(), 0.1);
    EXPECT_EQ(leerJson("-2.5E-3").comoDecimal(), -0.0025);
    EXPECT_TRUE(std::signbit(leerJson("-0.0").comoDecimal()));
}

TEST(Json, Rechaza) {
    for (const char* t : {"", "{", "[1,]", "{\"a\":}", "01", "1.", ".5", "nul", "[1] x", "{'a':1}", "\"\x01\"",
                          "NaN", "+1", "{\"a\" 1}", "\"ab\x1f\"", "\"abc"})
        EXPECT_THROW(leerJson(t), ErrorFormato) << t;
    std::string profundo(10000, '[');
    EXPECT_THROW(leerJson(profundo), ErrorFormato);
}

// A text past a bound of its reader is refused naming the bound and where it was passed;
// without bounds the same texts read (a repeated key: the last one counts).
TEST(Json, LimitesDelLector) {
    std::string milClaves = "{";
    for (int i = 0; i < 1001; ++i) milClaves += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    milClaves += "}";
    std::string milCeros;
    for (int i = 0; i < 1000; ++i) milCeros += ",0";
    std::string vacios = "[";
    for (int i = 0; i < 1000; ++i) vacios += i ? ",[{},{},{},{}]" : "[{},{},{},{}]";
    vacios += "]";
    LimitesJson estrictos;
    estrictos.profundidad = 3;
    estrictos.elementos = 1000;
    estrictos.memoria = 12 * vacios.size();
    estrictos.clavesRepetidas = false;
    struct Caso {
        std::string texto;
        ErrorLimiteJson::Limite limite;
        std::string ruta;
    } casos[] = {
        {"{\"a\":[{\"b\":1,\"c\":2,\"b\":3}]}", ErrorLimiteJson::Limite::claveRepetida, "a[0].b"},
        {"{\"a\":[[[[1]]]]}", ErrorLimiteJson::Limite::profundidad, "a[0][0][0]"},
        {"{\"a\":{\"l\":[0" + milCeros + "]}}", ErrorLimiteJson::Limite::elementos, "a.l"},
        {milClaves, ErrorLimiteJson::Limite::elementos, ""},
        {vacios, ErrorLimiteJson::Limite::memoria, ""},
        // A key is named with its control characters escaped, never cut.
        {"{\"a\\u0000\":{\"b\":1,\"b\":2}}", ErrorLimiteJson::Limite::claveRepetida, "a\\u0000.b"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.substr(0, 60));
        EXPECT_NO_THROW(leerJson(c.texto));
        try {
            leerJson(c.texto, estrictos);
            ADD_FAILURE() << "leído";
        } catch (const ErrorLimiteJson& e) {
            EXPECT_EQ(e.limite, c.limite);
            if (c.limite != ErrorLimiteJson::Limite::memoria) {
                EXPECT_EQ(e.ruta, c.ruta);
            }
        }
    }
    EXPECT_EQ(*leerJson("{\"b\":1,\"b\":3}").comoMapa().buscar("b"), Valor(3));
}

// Past its deadline a text is given up while it is being read.
TEST(Json, ElLectorSeDetieneEnSuPlazo) {
    std::string ceros = "[0";
    for (int i = 0; i < 5000; ++i) ceros += ",0";
    ceros += "]";
    LimitesJson limites;
    limites.plazo = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    try {
        leerJson(ceros, limites);
        ADD_FAILURE() << "leído";
    } catch (const ErrorLimiteJson& e) {
        EXPECT_EQ(e.limite, ErrorLimiteJson::Limite::plazo);
    }
    limites.plazo = std::chrono::steady_clock::now() + std::chrono::hours(1);
    EXPECT_EQ(leerJson(ceros, limites).comoLista().size(), 5001u);
}

TEST(Json, ValoresQueJsonNoAdmite) {
    Mapa m{{"nan", std::numeric_limits<double>::quiet_NaN()},
           {"inf", std::numeric_limits<double>::infinity()},
           {"ts", MarcaTiempo{1741356309, 123000000}},
           {"srv", MarcaTiempoServidor{}}};
    EXPECT_EQ(escribirJson(Valor(m)), R"({"nan":null,"inf":null,"ts":"2025-03-07T14:05:09.123Z","srv":null})");
}

TEST(Json, Sangria) {
    EXPECT_EQ(escribirJson(leerJson(R"({"a":[1,2],"b":{}})"), 2), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}");
}

// A damaged timestamp far outside the calendar (seconds near 2.3e18) is unreadable: its
// conversions raise instead of overflowing, and JSON writes it as null. The years 1 to
// 9999 convert.
TEST(MarcaTiempo, FueraDeLosAnios1a9999NoSeConvierte) {
    struct Caso {
        MarcaTiempo marca;
        bool convertible;
    };
    const Caso casos[] = {
        {{-62'135'596'800, 0}, true},             // 0001-01-01T00:00:00Z
        {{253'402'300'799, 999'999'999}, true},   // 9999-12-31T23:59:59.999999999Z
        {{-62'135'596'801, 0}, false},
        {{253'402'300'800, 0}, false},
        {{2'300'000'000'000'000'000, 0}, false},
        {{-2'300'000'000'000'000'000, 0}, false},
        {{0, 1'000'000'000}, false},
        {{0, -1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.marca.segundos) + " s " + std::to_string(c.marca.nanosegundos) + " ns");
        if (c.convertible) {
            EXPECT_EQ(MarcaTiempo::desdeMicrosegundos(c.marca.microsegundos()).segundos, c.marca.segundos);
            EXPECT_EQ(c.marca.aFechaHora().microsegundosDesdeEpoca(), c.marca.microsegundos());
            EXPECT_NE(escribirJson(Valor(c.marca)), "null");
        } else {
            EXPECT_THROW(c.marca.microsegundos(), std::out_of_range);
            EXPECT_THROW(c.marca.aFechaHora(), std::out_of_range);
            EXPECT_EQ(escribirJson(Valor(c.marca)), "null");
        }
    }
}

TEST(MarcaTiempo, Microsegundos) {
    auto m = MarcaTiempo::desdeMicrosegundos(-1);
    EXPECT_EQ(m.segundos, -1);
    EXPECT_EQ(m.nanosegundos, 999999000);
    EXPECT_EQ(m.microsegundos(), -1);
    EXPECT_EQ(MarcaTiempo::desdeMicrosegundos(1741356309123456).aFechaHora(),
              FechaHora::utc(2025, 3, 7, 14, 5, 9, 123456));
}
