/*
 * Checks the default values of a diet and who owns its ingredient lines. The lines are held by
 * shared pointers, so lists copied from a diet refer to the same objects, and copia is the way to
 * get independent ones.
 */
#include "ModelosFirebase/ModeloDieta.h"

#include <gtest/gtest.h>

using namespace ralvenix;

namespace {

TEST(ModeloDieta, DietaVaciaDefinida) {
    ModeloDieta d;
    EXPECT_EQ(d.id, kIdAutomatico);
    EXPECT_EQ(d.tipoGanado, EnumTipoGanado::GanadoLechero);
    EXPECT_FALSE(d.eliminado);
    EXPECT_TRUE(d.ingredientes.empty());
    EXPECT_EQ(d.numeroDeAnimales, 0);
    EXPECT_EQ(d.diasEnFase, 0);
    EXPECT_EQ(d.lactosa, 0.0);
    EXPECT_EQ(IngredienteDieta{}, (IngredienteDieta{"", 0, 0, 0}));
}

TEST(ModeloDieta, LasLineasSonObjetosCompartidosSalvoEnLaCopia) {
    ModeloDieta d;
    d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"maiz", 10, 4.5, 8.8}));
    // Copies the pointer, not the line, so a change made through it must show in the diet even
    // after the list is replaced.
    auto linea = d.ingredientes[0];

    // A list rebuilt from the old lines keeps the very line objects.
    auto nuevas = d.ingredientes;
    nuevas.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"soya"}));
    d.ingredientes = nuevas;
    linea->kgBH = 12;
    EXPECT_EQ(d.ingredientes[0]->kgBH, 12.0);

    ModeloDieta copia = d.copia();
    ASSERT_EQ(copia.ingredientes.size(), 2u);
    // Compares the pointed-to values; the change to 99 below then proves that the objects are
    // separate.
    EXPECT_EQ(*copia.ingredientes[0], *d.ingredientes[0]);
    copia.ingredientes[0]->kgBH = 99;
    EXPECT_EQ(d.ingredientes[0]->kgBH, 12.0);
}

}  // namespace
