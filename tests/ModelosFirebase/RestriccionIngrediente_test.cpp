/*
 * Covers how a feed line's restriction is written to a map and read back. Writing puts out every
 * key, with null for an absent bound, and reading turns those nulls back into absent values.
 * Reading forgives an unknown kind or a null flag by using the default, but throws on a value of
 * the wrong type.
 */
#include "ModelosFirebase/RestriccionIngrediente.h"

#include <gtest/gtest.h>

using namespace ralvenix;

namespace {

TEST(RestriccionIngrediente, NuevaDelDialogo) {
    EXPECT_EQ(RestriccionIngrediente{}.toMap(), (Mapa{{"condicion", "minimo"},
                                                      {"minimo", nullptr},
                                                      {"maximo", nullptr},
                                                      {"rango", nullptr},
                                                      {"rangoLimite", nullptr},
                                                      {"activo", true}}));
}

TEST(RestriccionIngrediente, ConRango) {
    RestriccionIngrediente r;
    r.condicion = EnumCondicionRestriccion::rango;
    r.rango = ConfiguracionRango{{2, EnumTipoRestriccion::dura, std::nullopt}, {5, EnumTipoRestriccion::flexible, 10}};
    r.activo = false;
    Mapa m = r.toMap();
    // Dereferencing the lookup relies on toMap writing the key whatever its value.
    EXPECT_EQ(*m.buscar("condicion"), Valor("rango"));
    EXPECT_EQ(*m.buscar("rango"), Valor(r.rango->toMap()));
    EXPECT_EQ(*m.buscar("activo"), Valor(false));
}

}  // namespace

namespace {

// Every kind reads back as it was written, its absent values included.
TEST(RestriccionIngrediente, LeeLoQueEscribe) {
    RestriccionIngrediente rango;
    rango.condicion = EnumCondicionRestriccion::rango;
    rango.rango = ConfiguracionRango{{2, EnumTipoRestriccion::dura, std::nullopt}, {5, EnumTipoRestriccion::flexible, 10}};
    rango.activo = false;
    RestriccionIngrediente zona;
    zona.condicion = EnumCondicionRestriccion::rangoLimite;
    // Leaves out one penalty and the upper hard limit, so absent values inside a nested bound make
    // the trip as well.
    zona.rangoLimite = ConfiguracionRangoLimite{{2, 4, 5, std::nullopt}, ConfiguracionLimiteDuro{1}, std::nullopt};
    RestriccionIngrediente maximo;
    maximo.condicion = EnumCondicionRestriccion::maximo;
    maximo.maximo = ConfiguracionRestriccionSimple{8, EnumTipoRestriccion::flexible, 100};
    for (const RestriccionIngrediente& r : {RestriccionIngrediente{}, rango, zona, maximo})
        EXPECT_EQ(RestriccionIngrediente::fromMap(r.toMap()), r);
}

TEST(RestriccionIngrediente, MapaIncompletoOMalFormado) {
    // Kind names are case-sensitive: "Rango" isn't "rango", so it falls back to minimo, and a null
    // activo falls back to true.
    RestriccionIngrediente vacia = RestriccionIngrediente::fromMap(Mapa{{"condicion", "Rango"}, {"activo", nullptr}});
    EXPECT_EQ(vacia, RestriccionIngrediente{});
    try {
        RestriccionIngrediente::fromMap(Mapa{{"minimo", Mapa{{"cantidad", "2"}}}});
        // Reached when nothing was thrown; without it the test would pass silently.
        FAIL() << "un texto no es una cantidad";
    } catch (const ErrorLecturaMapa& e) {
        // The key gives the whole path to the bad value, joined by a dot.
        EXPECT_EQ(e.clave(), "minimo.cantidad");
    }
    EXPECT_THROW(RestriccionIngrediente::fromMap(Mapa{{"activo", "sí"}}), ErrorLecturaMapa);
}

}  // namespace
