#include "ModelosFirebase/ConfiguracionRestriccion.h"

#include <gtest/gtest.h>

#include <functional>

#include "ModelosFirebase/ComprobacionMapa_apoyo.h"

using namespace ralvenix;

namespace {

TEST(ConfiguracionRestriccion, CotaSimple) {
    using T = EnumTipoRestriccion;
    struct Caso {
        Mapa mapa;
        ConfiguracionRestriccionSimple esperada;
    };
    const Caso casos[] = {
        {Mapa{}, {0, T::dura, std::nullopt}},
        {Mapa{{"cantidad", 5}, {"tipoRestriccion", "flexible"}, {"penalizacion", 2}}, {5.0, T::flexible, 2.0}},
        {Mapa{{"cantidad", nullptr}, {"tipoRestriccion", "DURA"}, {"penalizacion", nullptr}}, {0, T::dura, std::nullopt}},
        {Mapa{{"tipoRestriccion", "Flexible"}}, {0, T::dura, std::nullopt}},
        {Mapa{{"tipoRestriccion", 1}}, {0, T::dura, std::nullopt}},
    };
    for (const auto& c : casos) EXPECT_EQ(ConfiguracionRestriccionSimple::fromMap(c.mapa), c.esperada) << Valor(c.mapa).aTexto();

    // A whole amount is written as a decimal, an absent penalty as null.
    Mapa escrito = ConfiguracionRestriccionSimple::fromMap(Mapa{{"cantidad", 5}}).toMap();
    EXPECT_EQ(escrito, (Mapa{{"cantidad", 5.0}, {"tipoRestriccion", "dura"}, {"penalizacion", nullptr}}));
    EXPECT_TRUE(escrito.buscar("cantidad")->esDecimal());
}

TEST(ConfiguracionRestriccion, NumerosNuncaSeLeenDeTexto) {
    struct Caso {
        std::function<void()> leer;
        const char* clave;
    };
    const Caso casos[] = {
        {[] { ConfiguracionRestriccionSimple::fromMap(Mapa{{"cantidad", "12.5"}}); }, "cantidad"},
        {[] { ConfiguracionRestriccionSimple::fromMap(Mapa{{"penalizacion", true}}); }, "penalizacion"},
        {[] { ConfiguracionOptimo::fromMap(Mapa{{"penalizacionExceso", "1"}}); }, "penalizacionExceso"},
        {[] { ConfiguracionLimiteDuro::fromMap(Mapa{{"valor", Lista{}}}); }, "valor"},
        {[] { ConfiguracionRango::fromMap(Mapa{}); }, "cantidadMinima"},
        {[] { ConfiguracionRango::fromMap(Mapa{{"cantidadMinima", Mapa{}}, {"cantidadMaxima", nullptr}}); },
         "cantidadMaxima"},
        {[] { ConfiguracionRango::fromMap(Mapa{{"cantidadMinima", Mapa{{"cantidad", "1"}}}, {"cantidadMaxima", Mapa{}}}); },
         "cantidadMinima.cantidad"},
        {[] { ConfiguracionRangoLimite::fromMap(Mapa{{"limiteDuroMinimo", Mapa{}}}); }, "optimo"},
        {[] { ConfiguracionRangoLimite::fromMap(Mapa{{"optimo", Mapa{}}, {"limiteDuroMaximo", 4.0}}); },
         "limiteDuroMaximo"},
    };
    for (const auto& c : casos) EXPECT_EQ(pruebas::claveDelError(c.leer), c.clave);
}

TEST(ConfiguracionRestriccion, ZonaConSoloOptimo) {
    auto leida = ConfiguracionRangoLimite::fromMap(Mapa{{"optimo", Mapa{{"cantidadMinima", 2}, {"cantidadMaxima", 4.5}}}});
    EXPECT_EQ(leida.optimo, (ConfiguracionOptimo{2.0, 4.5, std::nullopt, std::nullopt}));
    EXPECT_FALSE(leida.limiteDuroMinimo.has_value());
    EXPECT_FALSE(leida.limiteDuroMaximo.has_value());
    EXPECT_EQ(leida.toMap(),
              (Mapa{{"optimo", Mapa{{"cantidadMinima", 2.0},
                                    {"cantidadMaxima", 4.5},
                                    {"penalizacionDeficit", nullptr},
                                    {"penalizacionExceso", nullptr}}},
                    {"limiteDuroMinimo", nullptr},
                    {"limiteDuroMaximo", nullptr}}));
}

TEST(ConfiguracionRestriccion, IdaYVuelta) {
    ConfiguracionRango rango{{1.5, EnumTipoRestriccion::flexible, 3.0}, {9.0, EnumTipoRestriccion::dura, std::nullopt}};
    EXPECT_EQ(ConfiguracionRango::fromMap(rango.toMap()), rango);
    ConfiguracionRangoLimite zona{{1, 2, 0.5, 7}, ConfiguracionLimiteDuro{0.5}, ConfiguracionLimiteDuro{3}};
    EXPECT_EQ(ConfiguracionRangoLimite::fromMap(zona.toMap()), zona);
}

}  // namespace
