#include "calculoDieta/ResumenConcentrado.h"

#include <gtest/gtest.h>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/AlimentosPrueba_apoyo.h"

using namespace ralvenix;
using pruebas::alimento;
using pruebas::concentrado;

namespace {

ModeloAlimentoBase alimentoA() { return alimento("A", {{1, 88}, {202, 10}, {204, 4}, {216, 2}, {222, 30}}); }
ModeloAlimentoBase alimentoB() { return alimento("B", {{1, 90}, {202, 40}, {204, 6}, {216, 8}, {222, 10}}); }

std::shared_ptr<AlimentoCompuesto> mezcla(double porcentajeA, double porcentajeB) {
    return pruebas::entrada(concentrado("C", {{"A", porcentajeA, 2}, {"B", porcentajeB, 4}}), 10, 9,
                            {alimentoA(), alimentoB()});
}

TEST(ResumenConcentrado, MediaPonderadaPorMateriaSeca) {
    auto c = mezcla(60, 40);
    actualizarResumenConcentrado(*c);
    const auto& valores = c->alimento.componentesNutricionales;
    ASSERT_EQ(valores.size(), CatalogoComponentesNutricionales::lista().size());
    for (std::size_t i = 0; i < valores.size(); ++i)
        EXPECT_EQ(valores[i].idComponente, CatalogoComponentesNutricionales::lista()[i].id);
    EXPECT_NEAR(obtenerValorNutriente(c->alimento, 1), 88.8, 1e-9);
    EXPECT_NEAR(obtenerValorNutriente(c->alimento, 202), 22.162, 1e-3);
    EXPECT_NEAR(obtenerValorNutriente(c->alimento, 202), (0.528 * 10 + 0.36 * 40) / 0.888, 1e-12);
    // Lysine is a share of the protein, a fatty acid a share of the fat.
    EXPECT_NEAR(obtenerValorNutriente(c->alimento, 204), (0.528 * 10 * 4 + 0.36 * 40 * 6) / (0.528 * 10 + 0.36 * 40),
                1e-12);
    EXPECT_NEAR(obtenerValorNutriente(c->alimento, 222), (0.528 * 2 * 30 + 0.36 * 8 * 10) / (0.528 * 2 + 0.36 * 8),
                1e-12);
    EXPECT_NEAR(c->ingrediente->costoKg, 2.8, 1e-12);
}

TEST(ResumenConcentrado, LasPartesCuentanRelativasASuSuma) {
    auto entera = mezcla(60, 40), media = mezcla(30, 20);
    actualizarResumenConcentrado(*entera);
    actualizarResumenConcentrado(*media);
    for (std::size_t i = 0; i < entera->alimento.componentesNutricionales.size(); ++i)
        EXPECT_NEAR(media->alimento.componentesNutricionales[i].valor,
                    entera->alimento.componentesNutricionales[i].valor, 1e-9);
    EXPECT_NEAR(media->ingrediente->costoKg, 2.8, 1e-12);
}

struct CasoSinPartes {
    std::string nombre;
    std::vector<IngredienteConcentrado> receta;
    std::vector<ModeloAlimentoBase> cargados;
};

class ResumenSinPartes : public testing::TestWithParam<CasoSinPartes> {};

TEST_P(ResumenSinPartes, TodoEnCeroYElPrecioSeQueda) {
    auto c = pruebas::entrada(concentrado("C", GetParam().receta), 10, 9, GetParam().cargados);
    actualizarResumenConcentrado(*c);
    for (const auto& v : c->alimento.componentesNutricionales) EXPECT_EQ(v.valor, 0) << v.idComponente;
    EXPECT_EQ(c->ingrediente->costoKg, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResumenSinPartes,
    testing::Values(CasoSinPartes{"PorcentajesEnCero", {{"A", 0, 2}, {"B", 0, 4}}, {alimentoA(), alimentoB()}},
                    CasoSinPartes{"RecetaVacia", {}, {alimentoA()}}),
    [](const auto& info) { return info.param.nombre; });

TEST(ResumenConcentrado, PrecioManual) {
    auto c = mezcla(60, 40);
    c->alimento.usarPrecioManualConcentrado = true;
    c->alimento.precioManualConcentrado = 7.5;
    actualizarResumenConcentrado(*c);
    EXPECT_EQ(c->ingrediente->costoKg, 7.5);

    auto vacio = pruebas::entrada(concentrado("V", {}), 0, 1);
    vacio->alimento.usarPrecioManualConcentrado = true;
    actualizarResumenConcentrado(*vacio);
    EXPECT_EQ(vacio->ingrediente->costoKg, 0);
}

// A deleted ingredient counts nothing: the values and the price are those of a kg of the
// rest, and its share of the line's kg leaves what counts (the rest counts at its own kg,
// never raised to the whole). A feed only not here (not downloaded, on its way) leaves the
// stored values and price as they are, unless its share is 0.
TEST(ResumenConcentrado, UnIngredienteEliminadoNoCuentaYUnoQueNoEstaDejaLoGuardado) {
    const IngredienteAusente eliminadoB{"B", MotivoFaltante::eliminado, "Alimento B"};
    const IngredienteAusente porLlegarB{"B", MotivoFaltante::porLlegar, ""};
    const IngredienteAusente sinDescargarB{"B", MotivoFaltante::sinDescargar, ""};
    struct Caso {
        const char* que;
        std::vector<IngredienteConcentrado> receta;
        std::vector<IngredienteAusente> ausentes;
        bool recalculado;
        double ms, pc, precio, kgContados;
    };
    const Caso casos[] = {
        {"B deleted", {{"A", 60, 2}, {"B", 40, 4}}, {eliminadoB}, true, 88, 10, 2, 6},
        {"B deleted, shares adding up to 50", {{"A", 30, 2}, {"B", 20, 4}}, {eliminadoB}, true, 88, 10, 2, 6},
        {"B on its way", {{"A", 60, 2}, {"B", 40, 4}}, {porLlegarB}, false, 77, 33, 9, 10},
        {"B not downloaded", {{"A", 60, 2}, {"B", 40, 4}}, {sinDescargarB}, false, 77, 33, 9, 10},
        {"nothing known of B", {{"A", 60, 2}, {"B", 40, 4}}, {}, false, 77, 33, 9, 10},
        {"B not here at 0 %", {{"A", 100, 2}, {"B", 0, 4}}, {porLlegarB}, true, 88, 10, 2, 10},
        {"every ingredient deleted", {{"B", 100, 4}}, {eliminadoB}, true, 0, 0, 9, 0},
    };
    for (const Caso& c : casos) {
        auto e = pruebas::entrada(concentrado("C", c.receta), 10, 9, {alimentoA()});
        e->alimento.componentesNutricionales = {{1, 77}, {202, 33}};
        e->ingredientesAusentes = c.ausentes;
        EXPECT_EQ(actualizarResumenConcentrado(*e), c.recalculado) << c.que;
        EXPECT_NEAR(obtenerValorNutriente(e->alimento, 1), c.ms, 1e-9) << c.que;
        EXPECT_NEAR(obtenerValorNutriente(e->alimento, 202), c.pc, 1e-9) << c.que;
        EXPECT_NEAR(e->ingrediente->costoKg, c.precio, 1e-9) << c.que;
        EXPECT_NEAR(kgContados(*e), c.kgContados, 1e-9) << c.que;
    }
}

// The values of a recipe's mix from the records held of its feeds, as the summary counts
// them: a deletion mark counts nothing; a feed not held leaves them unknown.
TEST(ResumenConcentrado, ValoresDeRecetaDesdeLoGuardado) {
    const auto ms = [](const std::vector<ValorComponenteNutricional>& valores) {
        ModeloAlimentoBase a;
        a.componentesNutricionales = valores;
        return obtenerValorNutriente(a, 1);
    };
    ModeloAlimentoBase bEliminado = alimentoB();
    bEliminado.eliminado = true;
    const auto mezclaConB = valoresDeReceta({{"A", 60, 2}, {"B", 40, 4}}, {alimentoA(), alimentoB()});
    ASSERT_TRUE(mezclaConB);
    EXPECT_NEAR(ms(*mezclaConB), 0.6 * 88 + 0.4 * 90, 1e-9);
    const auto sinB = valoresDeReceta({{"A", 60, 2}, {"B", 40, 4}}, {alimentoA(), bEliminado});
    ASSERT_TRUE(sinB);
    EXPECT_NEAR(ms(*sinB), 88, 1e-9);
    EXPECT_FALSE(valoresDeReceta({{"A", 60, 2}, {"B", 40, 4}}, {alimentoA()}));
}

}  // namespace
