/*
 * Covers the map form of a nutrient's restriction: defaults on reading, the full set of keys on
 * writing, the key named when a reading fails, and copies that share nothing with their source.
 * The solver flag is the special case, since a missing key and a null one give different results.
 * The other fields read null or absence as their default.
 */
#include "ModelosFirebase/RestriccionNutricional.h"

#include <gtest/gtest.h>

#include <functional>

#include "ModelosFirebase/ComprobacionMapa_apoyo.h"

using namespace ralvenix;

namespace {

TEST(RestriccionNutricional, UsarEnSolverDecidePorLaPresenciaDeLaClave) {
    // The optional keeps apart two cases that look alike: std::nullopt leaves the key out of the
    // map, while Valor() puts it in with a null.
    struct Caso {
        std::int64_t id;
        std::optional<Valor> usarEnSolver;  // none: key missing
        bool esperado;
    };
    // With the key missing, the nutrient decides: 3 gives false, 214 and the unknown 999 give
    // true. With the key present, just a boolean true turns the flag on; null, "true" and 1 all
    // read as false without an error.
    const Caso casos[] = {
        {3, std::nullopt, false},  // not supported by default
        {214, std::nullopt, true},
        {999, std::nullopt, true},
        {214, Valor(), false},
        {3, Valor(), false},
        {3, Valor(true), true},  // the table only supplies the default
        {214, Valor(false), false},
        {214, Valor("true"), false},
        {214, Valor(1), false},
    };
    for (const auto& c : casos) {
        Mapa m{{"idNutriente", c.id}};
        if (c.usarEnSolver) m.poner("usarEnSolver", *c.usarEnSolver);
        EXPECT_EQ(RestriccionNutricional::fromMap(m).usarEnSolver, c.esperado) << Valor(m).aTexto();
    }
}

TEST(RestriccionNutricional, LecturaConValoresPorDefecto) {
    auto r = RestriccionNutricional::fromMap(Mapa{{"condicion", "Rango"}, {"rango", nullptr}, {"usoSolverConfigurado", "si"}});
    EXPECT_EQ(r.idNutriente, 0);
    EXPECT_EQ(r.condicion, EnumCondicionRestriccion::minimo);
    EXPECT_FALSE(r.minimo || r.maximo || r.rango || r.rangoLimite);
    EXPECT_FALSE(r.observaciones.has_value());
    EXPECT_FALSE(r.color.has_value());
    EXPECT_TRUE(r.activo);
    // The text "si" reads as false here instead of failing, unlike activo, which throws on text.
    EXPECT_FALSE(r.usoSolverConfigurado);

    // Every bound present is read, whatever the kind.
    auto otra = RestriccionNutricional::fromMap(
        Mapa{{"condicion", "maximo"}, {"minimo", Mapa{{"cantidad", 1}}}, {"maximo", Mapa{{"cantidad", 2}}}});
    EXPECT_EQ(otra.condicion, EnumCondicionRestriccion::maximo);
    EXPECT_EQ(otra.minimo->cantidad, 1.0);
    EXPECT_EQ(otra.maximo->cantidad, 2.0);
}

// Unset fields are written as null instead of being left out, so a reader finds all eleven keys.
TEST(RestriccionNutricional, EscribeTodasLasClavesConNulos) {
    RestriccionNutricional r;
    r.idNutriente = 202;
    r.minimo = ConfiguracionRestriccionSimple{5.0, EnumTipoRestriccion::dura, std::nullopt};
    EXPECT_EQ(r.toMap(), (Mapa{{"idNutriente", 202},
                               {"condicion", "minimo"},
                               {"minimo", Mapa{{"cantidad", 5.0}, {"tipoRestriccion", "dura"}, {"penalizacion", nullptr}}},
                               {"maximo", nullptr},
                               {"rango", nullptr},
                               {"rangoLimite", nullptr},
                               {"observaciones", nullptr},
                               {"activo", true},
                               {"color", nullptr},
                               {"usarEnSolver", true},
                               {"usoSolverConfigurado", false}}));
}

TEST(RestriccionNutricional, LecturasQueFallan) {
    struct Caso {
        Mapa mapa;
        const char* clave;
    };
    // An id must be an integer, so even 3.0 is refused. Errors inside a bound carry the path, and
    // an empty range fails at its lower end, the first amount it lacks.
    const Caso casos[] = {
        {Mapa{{"idNutriente", 3.0}}, "idNutriente"},
        {Mapa{{"idNutriente", "3"}}, "idNutriente"},
        {Mapa{{"minimo", 5}}, "minimo"},
        {Mapa{{"maximo", Mapa{{"cantidad", "5"}}}}, "maximo.cantidad"},
        {Mapa{{"rango", Mapa{}}}, "rango.cantidadMinima"},
        {Mapa{{"rangoLimite", Mapa{{"optimo", Lista{}}}}}, "rangoLimite.optimo"},
        {Mapa{{"observaciones", 1}}, "observaciones"},
        {Mapa{{"activo", "true"}}, "activo"},
        {Mapa{{"color", std::int64_t{0xFFF44336}}}, "color"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pruebas::claveDelError([&] { RestriccionNutricional::fromMap(c.mapa); }), c.clave);
}

TEST(RestriccionNutricional, CopiaIndependiente) {
    RestriccionNutricional r;
    r.idNutriente = 214;
    r.condicion = EnumCondicionRestriccion::rangoLimite;
    r.rangoLimite = ConfiguracionRangoLimite{{28, 36, 1, 2}, ConfiguracionLimiteDuro{25}, std::nullopt};
    // Empty text differs from no text, and the comparison below would catch a copy that turned one
    // into the other.
    r.observaciones = "";
    r.usarEnSolver = false;
    RestriccionNutricional copia = r.copia();
    EXPECT_EQ(copia, r);
    // Changes a value deep inside the copy; the original must keep its 28.
    copia.rangoLimite->optimo.cantidadMinima = 30;
    EXPECT_EQ(r.rangoLimite->optimo.cantidadMinima, 28.0);
}

}  // namespace
