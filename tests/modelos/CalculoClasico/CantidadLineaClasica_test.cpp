// A classic feed line's amount on its card: shown and typed as fed or as dry matter, the
// step of the raise and lower buttons, and the slider's range.
#include <gtest/gtest.h>

#include <limits>

#include "base/ErrorEstadoDieta.h"
#include "modelos/CalculoClasico/CantidadLineaClasica.h"

using namespace ralvenix;

namespace {

AlimentosDietas lineaDeCard(double kg, double ms) {
    AlimentosDietas l;
    l.BH_kg = kg;
    l.MS = ms;
    return l;
}

TEST(CantidadLineaClasicaTest, DoceKilosAlCuarentaPorCientoEnMateriaSeca) {
    AlimentosDietas l = lineaDeCard(12, 40);
    EXPECT_DOUBLE_EQ(cantidadMostrada(l, false), 12);
    EXPECT_DOUBLE_EQ(cantidadMostrada(l, true), 4.8);
    l.BH_kg = kgTrasPaso(l, true, true);
    EXPECT_DOUBLE_EQ(l.BH_kg, 14.5);
    EXPECT_DOUBLE_EQ(cantidadMostrada(l, true), 5.8);
}

TEST(CantidadLineaClasicaTest, BajarSeDetieneEnCero) {
    AlimentosDietas l = lineaDeCard(0.5, 40);
    l.BH_kg = kgTrasPaso(l, false, false);
    EXPECT_EQ(l.BH_kg, 0);
    EXPECT_EQ(kgTrasPaso(l, false, false), 0);
}

// A step up keeps the rule a typed amount keeps: one past 100,000 kg as fed is refused with
// its message, as fed or as dry matter. A step down is always taken: a line stored above
// the ceiling is brought back towards it.
TEST(CantidadLineaClasicaTest, UnPasoMasAllaDelTopeSeRechazaComoAlTeclear) {
    EXPECT_EQ(kgTrasPaso(lineaDeCard(150'000, 40), false, false), 149'999);
    EXPECT_EQ(kgTrasPaso(lineaDeCard(100'000.5, 40), false, false), 99'999.5);
    EXPECT_DOUBLE_EQ(kgTrasPaso(lineaDeCard(150'000, 40), true, false), 149'997.5);
    EXPECT_EQ(kgTrasPaso(lineaDeCard(99'999, 40), false, true), 100'000);
    struct Caso {
        double kg, ms;
        bool enMS, subir;
    };
    const Caso rechazos[] = {
        {100'000, 40, false, true},
        {99'999.5, 40, false, true},
        {99'999, 40, true, true},  // one kg of dry matter is 2.5 kg as fed
        {150'000, 40, false, true},
    };
    for (const Caso& c : rechazos) {
        try {
            kgTrasPaso(lineaDeCard(c.kg, c.ms), c.enMS, c.subir);
            ADD_FAILURE() << c.kg;
        } catch (const ErrorEstadoDieta& e) {
            EXPECT_STREQ(e.what(), "La cantidad no puede ser mayor que 100,000 kg.") << c.kg;
        }
    }
}

TEST(CantidadLineaClasicaTest, SinMateriaSecaNoHayPasoEnBaseSeca) {
    const AlimentosDietas l = lineaDeCard(3, 0);
    EXPECT_EQ(kgTrasPaso(l, true, true), 3);
    EXPECT_EQ(kgTrasPaso(l, true, false), 3);
}

TEST(CantidadLineaClasicaTest, CantidadesTecleadas) {
    EXPECT_DOUBLE_EQ(kgDeCantidadTecleada(lineaDeCard(1, 35), false, 600), 600);
    EXPECT_DOUBLE_EQ(kgDeCantidadTecleada(lineaDeCard(1, 35), true, 7), 20);
    struct Caso {
        double ms;
        bool enMS;
        double cantidad;
        const char* mensaje;
    };
    const Caso rechazos[] = {
        {35, false, -1, "La cantidad no puede ser menor que 0."},
        {35, true, std::numeric_limits<double>::infinity(), "La cantidad debe ser un número."},
        {35, false, std::numeric_limits<double>::quiet_NaN(), "La cantidad debe ser un número."},
        {35, false, 1e11, "La cantidad no puede ser mayor que 100,000 kg."},
        {10, true, 50000, "La cantidad no puede ser mayor que 100,000 kg."},  // as fed
        {0, true, 4, "Este alimento no tiene materia seca; captura su cantidad en base húmeda."},
    };
    for (const Caso& c : rechazos) {
        try {
            kgDeCantidadTecleada(lineaDeCard(1, c.ms), c.enMS, c.cantidad);
            ADD_FAILURE() << c.cantidad;
        } catch (const ErrorEstadoDieta& e) {
            EXPECT_STREQ(e.what(), c.mensaje);
        }
    }
}

TEST(CantidadLineaClasicaTest, MaximosDelDeslizador) {
    EXPECT_EQ(maximoDeslizadorInicial(750), 1500);
    EXPECT_EQ(maximoDeslizadorInicial(500), 1000);
    EXPECT_EQ(maximoDeslizadorInicial(499), 500);
    EXPECT_EQ(maximoDeslizadorTrasCambio(500, 600, true), 1200);
    EXPECT_EQ(maximoDeslizadorTrasCambio(500, 20, true), 40);
    EXPECT_EQ(maximoDeslizadorTrasCambio(500, 0, true), 500);
    EXPECT_EQ(maximoDeslizadorTrasCambio(500, 501, false), 1002);
    EXPECT_EQ(maximoDeslizadorTrasCambio(500, 499, false), 500);
    // No position of the slider is an amount the rule refuses.
    EXPECT_EQ(maximoDeslizadorInicial(60'000), 100'000);
    EXPECT_EQ(maximoDeslizadorInicial(250'000), 100'000);
    EXPECT_EQ(maximoDeslizadorTrasCambio(500, 100'000, true), 100'000);
    EXPECT_EQ(maximoDeslizadorTrasCambio(100'000, 100'001, false), 100'000);
    EXPECT_EQ(maximoDeslizadorTrasCambio(160'000, 10, false), 100'000);
}

}  // namespace
