// The texts of the shared catalogues' rows.
#include <gtest/gtest.h>

#include "UI/WidgetBusquedaConLimitesSimple/TextosFilasCatalogo.h"

using namespace ralvenix;

namespace {

TEST(TextosFilasCatalogo, NombreConFraccionesYFecha) {
    ModeloAlimentoBase a;
    a.nombre = "Maíz";
    EXPECT_EQ(listasCatalogo::nombreConFracciones(a), "Maíz : A = 0.0 : C = 0.0");
    a.componentesNutricionales = {{212, 12.5}, {257, 5}};
    EXPECT_EQ(listasCatalogo::nombreConFracciones(a), "Maíz : A = 12.5 : C = 5.0");
    EXPECT_EQ(listasCatalogo::unidos({"heno", "grano"}), "heno, grano");
    EXPECT_EQ(listasCatalogo::unidos({}), "");
    const FechaHora f = FechaHora::local(2024, 6, 1, 23, 30);
    EXPECT_EQ(listasCatalogo::fechaDeFila(f.aUtc()), "2024-06-01");
}

}  // namespace
