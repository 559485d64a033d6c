// The concentrate recipe: kilograms typed, shares stored, refusals and the estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculoDieta/AlimentoCompuesto.h"
#include "pantallas/NuevasPantallas/catalogos/RecetaConcentrado.h"

using namespace ralvenix;
using namespace ralvenix::catalogos;

namespace {

ModeloAlimentoBase alimentoReceta(std::string uid, double ms, double pc, bool concentrado = false) {
    ModeloAlimentoBase a;
    a.uid = std::move(uid);
    a.nombre = a.uid;
    a.componentesNutricionales = {{1, ms}, {202, pc}};
    if (concentrado) a.convertirEnConcentrado();
    return a;
}

ModeloAlimentoBase concentrado6040() {
    ModeloAlimentoBase c = alimentoReceta("conc", 0, 0, true);
    c.ingredientesConcentrado = {{"maiz", 60, 3}, {"soya", 40, 5}};
    return c;
}

// An empty field counts 0; what is no amount of 0 to 100,000 kg is no amount at all (NaN):
// the batch leaves it out and the save refuses it.
TEST(RecetaConcentrado, LeeComaYPuntoYNoCuentaLoQueNoEsUnaCantidad) {
    const double nan = std::nan("");
    const struct {
        const char* texto;
        double kg;
    } casos[] = {{"2,5", 2.5}, {"2.5", 2.5}, {"", 0},          {"  ", 0},         {" 3 ", 3},
                 {"1.", 1},    {"abc", nan}, {"-1", nan},      {"1e400", nan},    {"100000", 100000},
                 {"100000.5", nan}};
    for (const auto& c : casos) {
        if (std::isnan(c.kg))
            EXPECT_TRUE(std::isnan(leerKilos(c.texto))) << c.texto;
        else
            EXPECT_DOUBLE_EQ(leerKilos(c.texto), c.kg) << c.texto;
    }
    ModeloAlimentoBase c = concentrado6040();
    const KilosPorAlimento kilos{{"maiz", 3}, {"soya", leerKilos("abc")}};
    EXPECT_DOUBLE_EQ(totalKg(c, kilos), 3);
    EXPECT_EQ(motivoSinGuardar("Mezcla", c, kilos), std::string(kCantidadInvalida));
}

TEST(RecetaConcentrado, SeisentaCuarentaAbreEnKilosYTresUnoGuardaSetentaYCincoVeinticinco) {
    ModeloAlimentoBase c = concentrado6040();
    KilosPorAlimento kilos = kilosIniciales(c);
    EXPECT_DOUBLE_EQ(kilos["maiz"], 60);
    EXPECT_DOUBLE_EQ(totalKg(c, kilos), 100);
    kilos["maiz"] = 3;
    kilos["soya"] = 1;
    aplicarPorcentajes(c, kilos);
    EXPECT_DOUBLE_EQ(c.ingredientesConcentrado[0].porcentajeBH, 75);
    EXPECT_DOUBLE_EQ(c.ingredientesConcentrado[1].porcentajeBH, 25);
    EXPECT_DOUBLE_EQ(c.ingredientesConcentrado[1].costoKg, 5);  // the price stays
}

TEST(RecetaConcentrado, RechazaCadaRecetaInvalida) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* nombre;
        bool sinLineas;
        double kgMaiz, kgSoya;
        const char* motivo;  // nullptr: may be saved
    } casos[] = {
        {"Mezcla", false, 3, 1, nullptr},
        {"  ", false, 3, 1, kRecetaIncompleta},
        {"Mezcla", true, 3, 1, kRecetaIncompleta},
        {"Mezcla", false, 0, 0, kRecetaIncompleta},
        {"Mezcla", false, -1, 5, kCantidadInvalida},
        {"Mezcla", false, inf, 1, kCantidadInvalida},
        {"Mezcla", false, std::nan(""), 1, kCantidadInvalida},
        {"Mezcla", false, 100001, 1, kCantidadInvalida},
        {"Mezcla", false, 100000, 1, nullptr},
    };
    for (const auto& caso : casos) {
        ModeloAlimentoBase c = concentrado6040();
        if (caso.sinLineas) c.ingredientesConcentrado.clear();
        KilosPorAlimento kilos{{"maiz", caso.kgMaiz}, {"soya", caso.kgSoya}};
        auto motivo = motivoSinGuardar(caso.nombre, c, kilos);
        SCOPED_TRACE(std::string(caso.nombre) + " " + std::to_string(caso.kgMaiz));
        const std::optional<std::string> esperado = caso.motivo ? std::optional<std::string>(caso.motivo) : std::nullopt;
        EXPECT_EQ(motivo, esperado);
    }
}

TEST(RecetaConcentrado, ElEstimadoSigueLosKilosSinTocarElConcentrado) {
    const AlimentosReceta disponibles{true, {}, {alimentoReceta("maiz", 90, 10), alimentoReceta("soya", 90, 50)}};
    ModeloAlimentoBase c = concentrado6040();
    KilosPorAlimento kilos = kilosIniciales(c);
    auto antes = aporteEstimado(c, kilos, disponibles);
    ASSERT_TRUE(antes);
    EXPECT_NEAR(obtenerValorNutriente(*antes, 202), 26, 1e-9);  // 0.6 * 10 + 0.4 * 50
    kilos["soya"] = 0;
    auto despues = aporteEstimado(c, kilos, disponibles);
    ASSERT_TRUE(despues);
    EXPECT_NEAR(obtenerValorNutriente(*despues, 202), 10, 1e-9);
    EXPECT_DOUBLE_EQ(c.ingredientesConcentrado[0].porcentajeBH, 60);
    EXPECT_FALSE(aporteEstimado(c, kilos, AlimentosReceta{}));  // nothing read yet
    kilos["maiz"] = 0;
    EXPECT_FALSE(aporteEstimado(c, kilos, disponibles));  // an empty batch
}

// A feed not found leaves the stored values standing rather than values computed without it.
TEST(RecetaConcentrado, UnIngredienteQueNoSeEncuentraDejaLosValoresGuardados) {
    const std::vector<ModeloAlimentoBase> disponibles{alimentoReceta("maiz", 90, 10)};
    ModeloAlimentoBase c = concentrado6040();
    c.componentesNutricionales = {{1, 90}, {202, 26}};
    KilosPorAlimento kilos = kilosIniciales(c);
    aplicarPorcentajes(c, kilos);
    recalcularAporte(c, disponibles);
    EXPECT_DOUBLE_EQ(c.ingredientesConcentrado[1].porcentajeBH, 40);
    EXPECT_NEAR(obtenerValorNutriente(c, 202), 26, 1e-9);
}

TEST(RecetaConcentrado, TeselasConValorYSiempreMateriaSeca) {
    ModeloAlimentoBase c = concentrado6040();
    c.componentesNutricionales = {{202, 12}, {1, 0}, {214, 0}};
    std::vector<std::int64_t> ids;
    for (const TeselaAporte& t : teselasAporte(c)) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 202}));
}

TEST(RecetaConcentrado, LaHojaNoOfreceConcentradosNiElMismoNiLoQueYaEsta) {
    const std::vector<ModeloAlimentoBase> disponibles{alimentoReceta("maiz", 90, 10), alimentoReceta("otro", 90, 1, true),
                                                      alimentoReceta("conc", 0, 0, true), alimentoReceta("sorgo", 88, 9),
                                                      alimentoReceta("soya", 90, 50)};
    std::vector<std::string> ofrecidos;
    for (const ModeloAlimentoBase* a : ingredientesOfrecidos(concentrado6040(), disponibles)) ofrecidos.push_back(a->uid);
    EXPECT_EQ(ofrecidos, (std::vector<std::string>{"sorgo"}));
}

// Each recipe line in the state of what is held of its feed: a deleted one is out of the
// batch, the estimate and the recipe a save stores, the rest counted at its own kilograms;
// one not here (nothing of it held) keeps the stored values standing; before a read, or
// after a failed one, no line is missing and nothing is computed.
TEST(RecetaConcentrado, CadaLineaSegunLoQueSeGuardaDeSuAlimento) {
    ModeloAlimentoBase marca = alimentoReceta("soya", 0, 0);
    marca.eliminado = true;
    const struct {
        const char* caso;
        AlimentosReceta receta;
        std::optional<MotivoFaltante> motivoSoya;
        std::vector<std::string> quedan;  // the recipe a save stores
        std::optional<double> pcEstimado;  // none: the stored values stand
    } casos[] = {
        {"ambos aquí", {true, {}, {alimentoReceta("maiz", 90, 10), alimentoReceta("soya", 90, 50)}}, std::nullopt,
         {"maiz", "soya"}, 26},
        {"soya eliminada", {true, {}, {alimentoReceta("maiz", 90, 10), marca}}, MotivoFaltante::eliminado, {"maiz"}, 10},
        {"soya por llegar", {true, {}, {alimentoReceta("maiz", 90, 10)}}, MotivoFaltante::porLlegar,
         {"maiz", "soya"}, std::nullopt},
        {"soya eliminada aunque el catálogo la tenga", {true, {"soya"}, {alimentoReceta("maiz", 90, 10), marca}},
         MotivoFaltante::eliminado, {"maiz"}, 10},
        {"soya sin descargar", {true, {"soya"}, {alimentoReceta("maiz", 90, 10)}}, MotivoFaltante::sinDescargar,
         {"maiz", "soya"}, std::nullopt},
        {"lectura fallida", {false, {}, {}}, std::nullopt, {"maiz", "soya"}, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ModeloAlimentoBase conc = concentrado6040();
        EXPECT_EQ(motivoLinea(c.receta, "soya"), c.motivoSoya);
        std::vector<std::string> quedan;
        for (const auto& l : sinEliminados(conc, c.receta).ingredientesConcentrado) quedan.push_back(l.uidAlimento);
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_EQ(recetaCompleta(conc, c.receta), c.pcEstimado.has_value() && c.quedan.size() == 2);
        const auto estimado = aporteEstimado(conc, kilosIniciales(conc), c.receta);
        ASSERT_EQ(estimado.has_value(), c.pcEstimado.has_value());
        if (estimado) {
            EXPECT_NEAR(obtenerValorNutriente(*estimado, 202), *c.pcEstimado, 1e-9);
        }
    }
}

}  // namespace
