#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ErrorRegistroEliminado.h"
#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

using Lineas = ProviderDietaPrueba;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(Lineas, AgregarUnAlimentoCreaUnaLineaEnCeroAlFinal) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = cargado();
    auto nueva = esperar(estado.agregarAlimento(alimento("B", {{1, 90}})));
    ASSERT_EQ(dieta->ingredientes.size(), 2u);
    EXPECT_EQ(dieta->ingredientes[1], nueva->ingrediente);
    EXPECT_EQ(*nueva->ingrediente, (IngredienteDieta{"B", 0, 0, 0}));
    EXPECT_EQ(estado.alimentos().back(), nueva);
    EXPECT_EQ(nueva->alimento.componentesNutricionales.size(), 71u);
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar"}));
    ASSERT_EQ(almacen->dietasGuardadas.size(), 1u);
    EXPECT_EQ(almacen->dietasGuardadas[0].ingredientes.size(), 2u);

    // The same feed again: a second line.
    auto otra = esperar(estado.agregarAlimento(alimento("B", {{1, 90}})));
    EXPECT_NE(otra->ingrediente, nueva->ingrediente);
    EXPECT_EQ(dieta->ingredientes.size(), 3u);
}

TEST_F(Lineas, AgregarUnConcentradoLeDaElPrecioDeSuReceta) {
    almacen->agregar(alimento("A", {{1, 88}, {202, 10}}));
    almacen->agregar(alimento("B", {{1, 90}, {202, 40}}));
    auto& estado = cargado();
    auto c = esperar(estado.agregarAlimento(concentrado("C", {{"A", 60, 2}, {"B", 40, 4}})));
    EXPECT_NEAR(c->ingrediente->costoKg, 2.8, 1e-12);
    EXPECT_NEAR(ProviderDietaNuevo::obtenerValorNutriente(c->alimento, 202), 22.162, 1e-3);
    EXPECT_EQ(c->ingredientesConcentrado.size(), 2u);
    EXPECT_EQ(tomarDiario(), (Diario{"obtenerAlimentoPorUid A", "obtenerAlimentoPorUid B", "guardarModeloDieta",
                                     "notificar"}));
}

TEST_F(Lineas, UnFalloAlGuardarQuedaComoMensajeYSeRecalcula) {
    auto& estado = cargado();
    almacen->errorDieta = "Error guardar alimento: disco lleno";
    esperar(estado.agregarAlimento(alimento("B", {{1, 90}})));
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje, "Error guardar alimento: disco lleno");
    EXPECT_EQ(estado.alimentos().size(), 1u);
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar"}));
}

// The diet deleted since it was loaded: the store's refusal marks the state, told once,
// with no message; the edit that waited raises ErrorRegistroEliminado, and no later edit,
// waited for or not, reaches the store. Marked while an addition waits for its recipe, the
// addition stores nothing either.
TEST_F(Lineas, UnaDietaEliminadaNoSeGuardaMas) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = cargado();
    int avisos = 0;
    estado.alEliminarse([&] { ++avisos; });
    almacen->dietaEliminada = true;
    EXPECT_THROW(esperar(estado.agregarAlimento(alimento("B", {{1, 90}}))), ErrorRegistroEliminado);
    EXPECT_TRUE(estado.eliminada());
    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(estado.mensajeError);
    tomarDiario();
    estado.fijarKgLinea(estado.alimentos()[0], 3);
    esperar(estado.esperarGuardados());
    esperar(estado.guardarDieta());
    EXPECT_THROW(esperar(estado.eliminarAlimento(estado.alimentos()[0])), ErrorRegistroEliminado);
    const Diario d = tomarDiario();
    EXPECT_EQ(std::count(d.begin(), d.end(), "guardarModeloDieta"), 0);
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_EQ(avisos, 1);
}

TEST_F(Lineas, MarcadaEliminadaMientrasUnaAdicionEsperaNoGuarda) {
    auto& estado = cargado();
    almacen->agregar(alimento("R1", {{1, 90}}));
    almacen->retener("obtenerAlimentoPorUid R1");
    auto adicion = estado.agregarAlimento(concentrado("C", {{"R1", 100, 1}}));
    ASSERT_TRUE(almacen->retenida());
    estado.marcarEliminada();
    almacen->soltar();
    EXPECT_THROW(esperar(std::move(adicion)), ErrorRegistroEliminado);
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
    EXPECT_FALSE(estado.mensajeError);
}

// With a feed on two lines, the line the user picked is the one that goes.
TEST_F(Lineas, EliminarQuitaLaLineaDada) {
    auto l1 = lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto l2 = linea("A", 4);
    dieta->ingredientes.push_back(l2);
    auto& estado = cargado();
    esperar(estado.eliminarAlimento(estado.alimentos()[1]));
    EXPECT_EQ(dieta->ingredientes, std::vector{l1});
    ASSERT_EQ(estado.alimentos().size(), 1u);
    EXPECT_EQ(estado.alimentos()[0]->ingrediente, l1);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 10);
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar"}));

    // Added again, the feed gets a fresh line.
    auto nueva = esperar(estado.agregarAlimento(alimento("A", {{1, 50}})));
    EXPECT_EQ(nueva->ingrediente->kgBH, 0);
}

TEST_F(Lineas, EliminarUnaEntradaAjenaFallaSinCambiar) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = cargado();
    EXPECT_EQ(errorDe(estado.eliminarAlimento(entrada(alimento("A"), 10))), "El alimento no pertenece a esta dieta.");
    EXPECT_EQ(dieta->ingredientes.size(), 1u);
    EXPECT_TRUE(diario->empty());
}

TEST_F(Lineas, AjustarBHReparteElTotalYGuardaUnaVezPorLinea) {
    auto l1 = lineaConAlimento(alimento("A", {{1, 50}}), 100);
    auto l2 = lineaConAlimento(alimento("B", {{1, 50}}), 50);
    auto& estado = cargado();
    almacen->esperar = true;
    estado.ajustarBH(300);
    EXPECT_DOUBLE_EQ(l1->kgBH, 200);
    EXPECT_DOUBLE_EQ(l2->kgBH, 100);
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 300);
    // The stores come after the recalculation, so each writes the final diet.
    for (int i = 0; i < 100 && almacen->dietasGuardadas.size() < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(tomarDiario(), (Diario{"notificar", "notificar", "guardarModeloDieta", "guardarModeloDieta",
                                     "fin guardarModeloDieta", "fin guardarModeloDieta"}));
    for (const auto& guardada : almacen->dietasGuardadas) {
        EXPECT_DOUBLE_EQ(guardada.ingredientes[0]->kgBH, 200);
        EXPECT_DOUBLE_EQ(guardada.ingredientes[0]->materiaSecaAlimento, 100);
    }
}

TEST_F(Lineas, AjustarSinKgNoHaceNada) {
    auto l = lineaConAlimento(alimento("A", {{1, 50}}), 0);
    auto& estado = cargado();
    estado.ajustarBH(300);
    estado.ajustarBS(300);
    EXPECT_EQ(l->kgBH, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(diario->empty());
}

TEST_F(Lineas, AjustarBSLlegaAlTotalDeMateriaSeca) {
    auto l1 = lineaConAlimento(alimento("A", {{1, 60}}), 150);
    auto l2 = lineaConAlimento(alimento("B", {{1, 60}}), 50);
    auto& estado = cargado();
    estado.ajustarBS(100);
    EXPECT_NEAR(estado.kgMSTotales, 100, 1e-9);
    EXPECT_NEAR(estado.kgBHTotales, 166.67, 0.005);
    EXPECT_NEAR(l1->kgBH / l2->kgBH, 3, 1e-12);
}

struct CasoAjusteRechazado {
    std::string nombre;
    double msAlimento;
    double kgLinea;
    bool enBaseSeca;
    double total;
};

class AjusteRechazado : public ProviderDietaPrueba, public testing::WithParamInterface<CasoAjusteRechazado> {};

// A quantity that cannot be stored, or a dry-matter total for a diet without dry
// matter: nothing changes and nothing is stored.
TEST_P(AjusteRechazado, NoCambiaNiGuarda) {
    const auto& c = GetParam();
    auto l = lineaConAlimento(alimento("A", {{1, c.msAlimento}}), c.kgLinea);
    auto& estado = cargado();
    EXPECT_THROW(c.enBaseSeca ? estado.ajustarBS(c.total) : estado.ajustarBH(c.total), ErrorEstadoDieta);
    EXPECT_TRUE(std::isnan(l->kgBH) ? std::isnan(c.kgLinea) : l->kgBH == c.kgLinea);
    QCoreApplication::processEvents();
    EXPECT_TRUE(diario->empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, AjusteRechazado,
                         testing::Values(CasoAjusteRechazado{"TotalNegativo", 50, 10, false, -5},
                                         CasoAjusteRechazado{"TotalNoNumero", 50, 10, false, kNaN},
                                         CasoAjusteRechazado{"TotalInfinito", 50, 10, false,
                                                             std::numeric_limits<double>::infinity()},
                                         CasoAjusteRechazado{"BaseSecaNegativa", 50, 10, true, -5},
                                         CasoAjusteRechazado{"BaseSecaSinMateriaSeca", 0, 10, true, 100}),
                         [](const auto& info) { return info.param.nombre; });

TEST_F(Lineas, UnaCantidadInvalidaNoSeGuarda) {
    auto l = lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = cargado();
    l->kgBH = kNaN;
    esperar(estado.guardarDieta());
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje,
              "No se guardó la dieta: la cantidad de Alimento A debe ser un número mayor o igual a cero.");
    EXPECT_EQ(tomarDiario(), Diario{"notificar"});
}

TEST_F(Lineas, GuardarDietaSoloGuarda) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = cargado();
    esperar(estado.guardarDieta());
    EXPECT_EQ(tomarDiario(), Diario{"guardarModeloDieta"});
    almacen->errorDieta = "Error guardar alimento: x";
    esperar(estado.guardarDieta());
    EXPECT_EQ(estado.mensajeError, MostrarError{"Error guardar alimento: x"});
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar"}));
}

TEST_F(Lineas, EconomiaDeUnaDietaLechera) {
    dieta->tipoGanado = EnumTipoGanado::GanadoLechero;
    dieta->pesoVivo = 600;
    dieta->promedioLitrosAnimalLeche = 30;
    dieta->numeroDeAnimales = 100;
    dieta->precioLeche = 8;
    lineaConAlimento(alimento("A", {{1, 50}}), 20, 2);
    auto& estado = cargado();
    EXPECT_NEAR(estado.cms, 21.9, 1e-12);
    // 2 per kg as fed at 50 % dry matter is 4 per kg of dry matter eaten.
    EXPECT_NEAR(estado.costoAnimalDia, 4 * 21.9, 1e-9);
    EXPECT_NEAR(estado.margenLecheDia, 24000 - 100 * 4 * 21.9, 1e-6);
}

}  // namespace
