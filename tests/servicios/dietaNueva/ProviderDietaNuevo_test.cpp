#include "servicios/dietaNueva/ProviderDietaNuevo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

using Carga = ProviderDietaPrueba;

TEST_F(Carga, ConstruirNoCargaNiCalcula) {
    RestriccionNutricional r;
    r.idNutriente = 202;
    r.condicion = EnumCondicionRestriccion::minimo;
    r.minimo = ConfiguracionRestriccionSimple{16, EnumTipoRestriccion::dura, std::nullopt};
    requerimiento->restricciones.push_back(r);
    auto& estado = crear();
    EXPECT_EQ(&estado.dietaActual(), dieta.get());
    EXPECT_EQ(&estado.requerimiento(), requerimiento.get());
    EXPECT_TRUE(estado.alimentos().empty());
    EXPECT_TRUE(estado.balance.empty());
    EXPECT_EQ(estado.baseKgTotales, "bh");
    EXPECT_FALSE(estado.ajusteBS);
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_EQ(estado.cms, 0);
    EXPECT_TRUE(diario->empty());
    // The copy keeps its bounds when the editor changes the set.
    requerimiento->restricciones[0].minimo->cantidad = 18;
    EXPECT_EQ(estado.requerimientoOriginalCopia().restricciones.at(0).minimo->cantidad, 16);
}

TEST_F(Carga, UneCadaLineaConSuAlimentoYCalcula) {
    dieta->tipoGanado = EnumTipoGanado::GanadoLechero;
    dieta->pesoVivo = 600;
    dieta->promedioLitrosAnimalLeche = 30;
    auto lA = lineaConAlimento(alimento("A", {{1, 50}, {202, 16}}), 10, 2);
    // A concentrate whose recipe names three feeds, one of them not stored.
    almacen->agregar(alimento("R1", {{1, 90}}));
    almacen->agregar(alimento("R3", {{1, 88}}));
    auto lC = lineaConAlimento(concentrado("C", {{"R1", 50, 1}, {"R2", 25, 1}, {"R3", 25, 1}}), 4, 3);
    auto& estado = crear();
    esperar(estado.cargarValoresIniciales());

    ASSERT_EQ(estado.alimentos().size(), 2u);
    EXPECT_EQ(estado.alimentos()[0]->ingrediente, lA);
    EXPECT_FALSE(estado.alimentos()[0]->esConcentrado);
    EXPECT_EQ(estado.alimentos()[1]->ingrediente, lC);
    EXPECT_TRUE(estado.alimentos()[1]->esConcentrado);
    ASSERT_EQ(estado.alimentos()[1]->ingredientesConcentrado.size(), 2u);
    EXPECT_EQ(estado.alimentos()[1]->ingredientesConcentrado[0].uid, "R1");
    EXPECT_EQ(estado.alimentos()[1]->ingredientesConcentrado[1].uid, "R3");
    // The loaded concentrate keeps its stored values and line price.
    EXPECT_EQ(lC->costoKg, 3);
    for (const auto& e : estado.alimentos()) {
        const auto& v = e->alimento.componentesNutricionales;
        EXPECT_EQ(v.size(), CatalogoComponentesNutricionales::lista().size());
        EXPECT_TRUE(
            std::is_sorted(v.begin(), v.end(), [](auto& a, auto& b) { return a.idComponente < b.idComponente; }));
    }
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 14);
    EXPECT_DOUBLE_EQ(lA->materiaSecaAlimento, 5);
    EXPECT_NEAR(estado.cms, 21.9, 1e-12);
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_EQ(*diario, (Diario{"obtenerAllAlimentosDeDieta", "obtenerAlimentoPorUid R1", "obtenerAlimentoPorUid R2",
                               "obtenerAlimentoPorUid R3", "notificar", "notificar"}));
}

TEST_F(Carga, LasBusquedasDeUnaRecetaVanTodasALaVez) {
    almacen->agregar(alimento("R1"));
    almacen->agregar(alimento("R2"));
    lineaConAlimento(concentrado("C", {{"R1", 50, 1}, {"R2", 50, 1}}), 4);
    almacen->esperar = true;
    esperar(crear().cargarValoresIniciales());
    Diario d = *diario;
    auto pos = [&](const std::string& s) { return std::find(d.begin(), d.end(), s) - d.begin(); };
    EXPECT_LT(pos("obtenerAlimentoPorUid R2"), pos("fin obtenerAlimentoPorUid R1"));
}

TEST_F(Carga, UnMismoAlimentoEnDosLineasDaUnaEntradaPorLinea) {
    auto l1 = lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto l2 = linea("A", 4);
    dieta->ingredientes.push_back(l2);
    auto& estado = crear();
    esperar(estado.cargarValoresIniciales());
    ASSERT_EQ(estado.alimentos().size(), 2u);
    EXPECT_EQ(estado.alimentos()[0]->ingrediente, l1);
    EXPECT_EQ(estado.alimentos()[1]->ingrediente, l2);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 14);
    EXPECT_DOUBLE_EQ(l2->materiaSecaAlimento, 2);
}

// Feeds missing here: a feed marked deleted gives a deleted line, one not stored at all a
// line waiting for its feed (on its way from another machine). Both stay in the diet and in
// what is stored, out of the calculation, without a message; the user removes either (the
// editor asks first for a waiting one), which stores the diet without that line alone.
TEST_F(Carga, LasLineasSinAlimentoLocalSeConservanHastaQuitarlas) {
    auto lA = lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto x5 = linea("X", 5);
    auto x7 = linea("X", 7);
    dieta->ingredientes.push_back(x5);
    dieta->ingredientes.push_back(x7);
    ModeloAlimentoBase marcado = alimento("M", {{1, 50}});
    marcado.eliminado = true;
    auto lM = lineaConAlimento(marcado, 2);
    auto& estado = crear();
    esperar(estado.cargarValoresIniciales());
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_EQ(estado.lineasFaltantes(), (std::vector<std::shared_ptr<IngredienteDieta>>{lM}));
    EXPECT_EQ(estado.lineasEnEspera(), (std::vector<std::shared_ptr<IngredienteDieta>>{x5, x7}));
    EXPECT_EQ(dieta->ingredientes.size(), 4u);
    ASSERT_EQ(estado.alimentos().size(), 1u);
    EXPECT_EQ(estado.alimentos()[0]->ingrediente, lA);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 10);
    EXPECT_EQ(*diario, (Diario{"obtenerAllAlimentosDeDieta", "notificar", "notificar"}));
    // A later store keeps them.
    esperar(estado.guardarDieta());
    ASSERT_EQ(almacen->dietasGuardadas.size(), 1u);
    EXPECT_EQ(almacen->dietasGuardadas[0].ingredientes.size(), 4u);

    esperar(estado.quitarLineaFaltante(lM));
    EXPECT_TRUE(estado.lineasFaltantes().empty());
    ASSERT_EQ(almacen->dietasGuardadas.size(), 2u);
    std::vector<double> kg;
    for (const auto& l : almacen->dietasGuardadas[1].ingredientes) kg.push_back(l->kgBH);
    EXPECT_EQ(kg, (std::vector<double>{10, 5, 7}));
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 10);
    // A counted line, or one already taken out, is refused, nothing changed.
    EXPECT_THROW(esperar(estado.quitarLineaFaltante(lA)), ErrorEstadoDieta);
    EXPECT_THROW(esperar(estado.quitarLineaFaltante(lM)), ErrorEstadoDieta);
    EXPECT_EQ(dieta->ingredientes.size(), 3u);
    EXPECT_EQ(almacen->dietasGuardadas.size(), 2u);

    // A waiting line goes alone: the other line of the same feed still waits.
    esperar(estado.quitarLineaFaltante(x7));
    EXPECT_EQ(estado.lineasEnEspera(), (std::vector<std::shared_ptr<IngredienteDieta>>{x5}));
    ASSERT_EQ(almacen->dietasGuardadas.size(), 3u);
    kg.clear();
    for (const auto& l : almacen->dietasGuardadas[2].ingredientes) kg.push_back(l->kgBH);
    EXPECT_EQ(kg, (std::vector<double>{10, 5}));
    EXPECT_THROW(esperar(estado.quitarLineaFaltante(x7)), ErrorEstadoDieta);
}

// The feeds as the store holds them later: a waiting line joins the calculation when its
// feed arrives, keeping the other entries as they are; a deletion heard during an edit (a
// dialog open, an optimisation) waits for the edit's end, then takes its line out as deleted.
TEST_F(Carga, LasLineasSiguenASusAlimentosTambienTrasUnaEdicion) {
    auto lA = lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto lX = linea("X", 4);
    dieta->ingredientes.push_back(lX);
    auto& estado = cargado();
    ASSERT_EQ(estado.lineasEnEspera(), (std::vector<std::shared_ptr<IngredienteDieta>>{lX}));
    const std::shared_ptr<AlimentoCompuesto> entradaA = estado.alimentos().at(0);

    almacen->agregar(alimento("X", {{1, 25}}));
    esperar(estado.revisarAlimentos());
    EXPECT_TRUE(estado.lineasEnEspera().empty());
    ASSERT_EQ(estado.alimentos().size(), 2u);
    EXPECT_EQ(estado.alimentos()[0], entradaA);
    EXPECT_EQ(estado.alimentos()[1]->ingrediente, lX);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 14);
    EXPECT_DOUBLE_EQ(estado.kgMSTotales, 6);

    {
        auto guardia = estado.guardiaEdicion();
        almacen->alimentos["A"].eliminado = true;
        esperar(estado.revisarAlimentos());
        EXPECT_EQ(estado.alimentos().size(), 2u);
        EXPECT_TRUE(estado.lineasFaltantes().empty());
    }
    // The store answers at once here: the look taken when the guard ended is over.
    EXPECT_EQ(estado.lineasFaltantes(), (std::vector<std::shared_ptr<IngredienteDieta>>{lA}));
    ASSERT_EQ(estado.alimentos().size(), 1u);
    EXPECT_EQ(estado.alimentos()[0]->ingrediente, lX);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 4);
    // A feed gone with no mark of its deletion is waited for again.
    almacen->alimentos.erase("X");
    esperar(estado.revisarAlimentos());
    EXPECT_EQ(estado.lineasEnEspera(), (std::vector<std::shared_ptr<IngredienteDieta>>{lX}));
    EXPECT_TRUE(estado.alimentos().empty());
}

TEST_F(Carga, SinNingunAlimentoLocal) {
    dieta->ingredientes = {linea("X", 5), linea("Y", 1)};
    auto& estado = crear();
    esperar(estado.cargarValoresIniciales());
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_EQ(estado.lineasEnEspera().size(), 2u);
    EXPECT_TRUE(estado.alimentos().empty());
    EXPECT_EQ(estado.kgBHTotales, 0);
    EXPECT_TRUE(std::isnan(estado.porcentajeMS));
}

TEST_F(Carga, DietaSinLineas) {
    dieta->tipoGanado = EnumTipoGanado::GanadoEngorda;
    auto& estado = crear();
    esperar(estado.cargarValoresIniciales());
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_TRUE(estado.alimentos().empty());
    EXPECT_EQ(estado.balance.size(), CatalogoComponentesNutricionales::lista().size());
    EXPECT_EQ(estado.balance.valor(1), 0);
    EXPECT_TRUE(std::isnan(estado.porcentajeMS));
    EXPECT_TRUE(std::isnan(estado.costoKgBH));
    EXPECT_TRUE(std::isnan(estado.fdnForrajePorcentaje));
    EXPECT_TRUE(std::isnan(estado.puntoEquilibrio));
    EXPECT_TRUE(std::isnan(estado.kgPdrUtil));
}

TEST_F(Carga, CargarDosVecesNoDuplicaLasLineas) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = crear();
    esperar(estado.cargarValoresIniciales());
    esperar(estado.cargarValoresIniciales());
    EXPECT_EQ(estado.alimentos().size(), 1u);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 10);
}

TEST_F(Carga, FilasDelBalanceConElRequerimientoActual) {
    RestriccionNutricional r;
    r.idNutriente = 202;
    r.condicion = EnumCondicionRestriccion::maximo;
    r.maximo = ConfiguracionRestriccionSimple{18, EnumTipoRestriccion::flexible, 1.0};
    r.activo = false;
    requerimiento->restricciones.push_back(r);
    lineaConAlimento(alimento("A", {{1, 50}, {202, 16}}), 10);
    auto& estado = cargado();
    AporteValance fila = estado.obtenerAporteBalance(202);
    EXPECT_EQ(fila.nutriente, "PC");
    EXPECT_EQ(fila.aporte, "16.00 %");
    EXPECT_EQ(fila.requerimiento, "- 18.0/F");
    EXPECT_FALSE(estado.obtenerActivoRestriccion(202));
}

TEST_F(Carga, UnaOperacionPendienteMantieneVivoElEstado) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    almacen->esperar = true;
    auto tarea = crear().cargarValoresIniciales();
    std::weak_ptr<ProviderDietaNuevo> debil = p;
    p.reset();
    EXPECT_FALSE(debil.expired());
    esperar(std::move(tarea));
    EXPECT_TRUE(debil.expired());
}

}  // namespace
