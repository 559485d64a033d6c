/*
 * Checks the map form of a nutrient value, where the id is an integer and the amount a decimal,
 * and both read as 0 when missing or null.
 */
#include "ModelosFirebase/ValorComponenteNutricional.h"

#include <gtest/gtest.h>

#include "ModelosFirebase/FormaMapa.h"

using namespace ralvenix;

namespace {

TEST(ValorComponenteNutricional, UnEnteroYUnDecimal) {
    Mapa m = ValorComponenteNutricional{202, 12}.toMap();
    EXPECT_EQ(m, (Mapa{{"idComponente", 202}, {"valor", 12.0}}));
    // The amount was given as a plain 12 and must still be stored as a decimal.
    EXPECT_TRUE(m.buscar("idComponente")->esEntero());
    EXPECT_TRUE(m.buscar("valor")->esDecimal());
}

TEST(ValorComponenteNutricional, Lectura) {
    EXPECT_EQ(ValorComponenteNutricional::fromMap(Mapa{}), (ValorComponenteNutricional{0, 0}));
    EXPECT_EQ(ValorComponenteNutricional::fromMap(Mapa{{"idComponente", nullptr}, {"valor", nullptr}}),
              (ValorComponenteNutricional{0, 0}));
    EXPECT_EQ(ValorComponenteNutricional::fromMap(Mapa{{"idComponente", 3}, {"valor", 5}}),
              (ValorComponenteNutricional{3, 5.0}));
    // The leniency goes one way: an integer 5 is accepted as an amount, but 5.0 isn't accepted as
    // an id.
    EXPECT_THROW(ValorComponenteNutricional::fromMap(Mapa{{"idComponente", 5.0}}), ErrorLecturaMapa);
    EXPECT_THROW(ValorComponenteNutricional::fromMap(Mapa{{"valor", "5"}}), ErrorLecturaMapa);
}

}  // namespace
