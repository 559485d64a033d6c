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
    EXPECT_EQ(*m.buscar("condicion"), Valor("rango"));
    EXPECT_EQ(*m.buscar("rango"), Valor(r.rango->toMap()));
    EXPECT_EQ(*m.buscar("activo"), Valor(false));
}

}  // namespace
