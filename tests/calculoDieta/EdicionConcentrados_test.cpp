#include "calculoDieta/EdicionConcentrados.h"

#include <gtest/gtest.h>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/AlimentosPrueba_apoyo.h"
#include "calculoDieta/QuitaDeEliminados.h"
#include "calculoDieta/ResumenConcentrado.h"
#include "base/ErrorEstadoDieta.h"

using namespace ralvenix;
using pruebas::alimento;
using pruebas::concentrado;
using pruebas::entrada;

namespace {

// A diet with a 10 kg concentrate of 60 % A (price 2) and 40 % B (price 4), and a plain
// line of 5 kg of M at price 4.
struct DietaConConcentrado : testing::Test {
    ModeloDieta dieta;
    ListaAlimentosCompuestos alimentos;
    std::shared_ptr<AlimentoCompuesto> C, M;

    void SetUp() override {
        dieta.nombre = "Vacas en producción";
        C = agregar(entrada(concentrado("C", {{"A", 60, 2}, {"B", 40, 4}}), 10, 2.8,
                            {alimento("A", {{1, 88}, {202, 10}}), alimento("B", {{1, 90}, {202, 40}})}));
        M = agregar(entrada(alimento("M", {{1, 50}, {202, 20}}), 5, 4));
    }

    std::shared_ptr<AlimentoCompuesto> agregar(std::shared_ptr<AlimentoCompuesto> e) {
        dieta.ingredientes.push_back(e->ingrediente);
        alimentos.push_back(e);
        return e;
    }

    const IngredienteConcentrado& lineaReceta(const std::string& uid) const {
        for (const auto& l : C->alimento.ingredientesConcentrado)
            if (l.uidAlimento == uid) return l;
        throw std::out_of_range(uid);
    }
};

TEST_F(DietaConConcentrado, MoverUnAlimentoAlConcentrado) {
    ASSERT_TRUE(moverAConcentrado(dieta, alimentos, M, C));
    EXPECT_DOUBLE_EQ(C->ingrediente->kgBH, 15);
    EXPECT_NEAR(lineaReceta("A").porcentajeBH, 40, 1e-9);
    EXPECT_NEAR(lineaReceta("B").porcentajeBH, 26.667, 1e-3);
    EXPECT_NEAR(lineaReceta("M").porcentajeBH, 33.333, 1e-3);
    EXPECT_EQ(lineaReceta("M").costoKg, 4);
    EXPECT_EQ(alimentos, ListaAlimentosCompuestos{C});
    EXPECT_EQ(dieta.ingredientes, std::vector{C->ingrediente});
    ASSERT_EQ(C->ingredientesConcentrado.size(), 3u);
    EXPECT_EQ(C->ingredientesConcentrado[2].uid, "M");
    // The summary is current: (0.4·2 + 0.26667·4 + 0.33333·4).
    EXPECT_NEAR(C->ingrediente->costoKg, (10 * 2.8 + 5 * 4) / 15.0, 1e-9);
}

TEST_F(DietaConConcentrado, SacarloDeNuevoDevuelveLaRecetaYUnaLineaTrasElConcentrado) {
    auto otro = agregar(entrada(alimento("X"), 1));
    ASSERT_TRUE(moverAConcentrado(dieta, alimentos, M, C));
    ASSERT_EQ(sacarDeConcentrado(dieta, alimentos, C, "M"), ResultadoSacarIngrediente::actualizado);
    EXPECT_NEAR(C->ingrediente->kgBH, 10, 1e-9);
    EXPECT_NEAR(lineaReceta("A").porcentajeBH, 60, 1e-9);
    EXPECT_NEAR(lineaReceta("B").porcentajeBH, 40, 1e-9);
    EXPECT_EQ(C->alimento.ingredientesConcentrado.size(), 2u);
    EXPECT_EQ(C->ingredientesConcentrado.size(), 2u);
    EXPECT_NEAR(C->ingrediente->costoKg, 2.8, 1e-9);
    ASSERT_EQ(alimentos.size(), 3u);
    EXPECT_EQ(alimentos[0], C);
    EXPECT_EQ(alimentos[2], otro);
    const auto& vuelto = alimentos[1];
    EXPECT_FALSE(vuelto->esConcentrado);
    EXPECT_EQ(vuelto->alimento.uid, "M");
    EXPECT_NEAR(vuelto->ingrediente->kgBH, 5, 1e-9);
    EXPECT_EQ(vuelto->ingrediente->costoKg, 4);
    // The new line goes to the end of the diet.
    EXPECT_EQ(dieta.ingredientes.back(), vuelto->ingrediente);
}

TEST_F(DietaConConcentrado, SacarloSobreUnaLineaQueYaTieneElAlimento) {
    ASSERT_TRUE(moverAConcentrado(dieta, alimentos, M, C));
    auto existente = agregar(entrada(alimento("M"), 3, 2));
    ASSERT_EQ(sacarDeConcentrado(dieta, alimentos, C, "M"), ResultadoSacarIngrediente::actualizado);
    EXPECT_NEAR(existente->ingrediente->kgBH, 8, 1e-9);
    EXPECT_NEAR(existente->ingrediente->costoKg, 3.25, 1e-9);
    EXPECT_EQ(alimentos.size(), 2u);
}

TEST_F(DietaConConcentrado, SacarElUnicoIngredienteDisuelveElConcentrado) {
    C->alimento.ingredientesConcentrado = {{"A", 100, 2}};
    ASSERT_EQ(sacarDeConcentrado(dieta, alimentos, C, "A"), ResultadoSacarIngrediente::disuelto);
    EXPECT_FALSE(C->alimento.eliminado);  // its feed stays as stored
    // The ingredient takes the concentrate's place in the list; its line ends the diet.
    ASSERT_EQ(alimentos.size(), 2u);
    EXPECT_EQ(alimentos[0]->alimento.uid, "A");
    EXPECT_DOUBLE_EQ(alimentos[0]->ingrediente->kgBH, 10);
    EXPECT_EQ(alimentos[1], M);
    EXPECT_EQ(dieta.ingredientes, (std::vector{M->ingrediente, alimentos[0]->ingrediente}));
}

TEST_F(DietaConConcentrado, UnConcentradoSinKgSeDisuelveAlSacarCualquierIngrediente) {
    C->ingrediente->kgBH = 0;
    ASSERT_EQ(sacarDeConcentrado(dieta, alimentos, C, "B"), ResultadoSacarIngrediente::disuelto);
    EXPECT_FALSE(C->alimento.eliminado);  // its feed stays as stored
    EXPECT_EQ(alimentos.front()->alimento.uid, "B");
    EXPECT_EQ(alimentos.front()->ingrediente->kgBH, 0);
}

TEST_F(DietaConConcentrado, SacarSinEfecto) {
    EXPECT_EQ(sacarDeConcentrado(dieta, alimentos, C, "Z"), ResultadoSacarIngrediente::sinCambios);
    EXPECT_EQ(sacarDeConcentrado(dieta, alimentos, M, "A"), ResultadoSacarIngrediente::sinCambios);
    C->ingredientesConcentrado.pop_back();
    try {
        sacarDeConcentrado(dieta, alimentos, C, "B");
        FAIL();
    } catch (const ErrorEstadoDieta& e) {
        EXPECT_STREQ(e.what(), "No se encontró el alimento dentro del concentrado.");
    }
    EXPECT_EQ(C->alimento.ingredientesConcentrado.size(), 2u);
    EXPECT_EQ(alimentos.size(), 2u);
}

TEST_F(DietaConConcentrado, MoverUnAlimentoSinKgLoAgregaEnCero) {
    M->ingrediente->kgBH = 0;
    ASSERT_TRUE(moverAConcentrado(dieta, alimentos, M, C));
    EXPECT_EQ(lineaReceta("M").porcentajeBH, 0);
    EXPECT_NEAR(lineaReceta("A").porcentajeBH, 60, 1e-9);
}

struct CasoRechazo {
    std::string nombre;
    std::function<void(DietaConConcentrado&)> preparar;
    std::string texto;
};

class RechazosDeMover : public DietaConConcentrado, public testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazosDeMover, NoCambianNada) {
    GetParam().preparar(*this);
    auto recetaAntes = C->alimento.ingredientesConcentrado;
    const double kgAntes = C->ingrediente->kgBH;
    try {
        moverAConcentrado(dieta, alimentos, M, C);
        FAIL() << "sin rechazo";
    } catch (const ErrorEstadoDieta& e) {
        EXPECT_EQ(e.what(), GetParam().texto);
    }
    EXPECT_EQ(C->alimento.ingredientesConcentrado, recetaAntes);
    EXPECT_EQ(C->ingrediente->kgBH, kgAntes);
    EXPECT_EQ(alimentos.size(), 2u);
    EXPECT_EQ(dieta.ingredientes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosDeMover,
    testing::Values(CasoRechazo{"ConRestriccion",
                                [](auto& t) { t.M->restriccionIngrediente = RestriccionIngrediente{}; },
                                "Quita primero la restricción de Alimento M para moverlo al concentrado."},
                    CasoRechazo{"YaEnLaReceta",
                                [](auto& t) {
                                    t.C->alimento.ingredientesConcentrado.push_back({"M", 0, 0});
                                },
                                "Ese alimento ya pertenece al concentrado."},
                    CasoRechazo{"AmbosSinKg",
                                [](auto& t) {
                                    t.M->ingrediente->kgBH = 0;
                                    t.C->ingrediente->kgBH = 0;
                                },
                                "El alimento debe tener una cantidad mayor a cero."},
                    CasoRechazo{"CantidadNegativa", [](auto& t) { t.M->ingrediente->kgBH = -2; },
                                "El alimento debe tener una cantidad mayor a cero."},
                    CasoRechazo{"FueraDeLaDieta",
                                [](auto& t) {
                                    t.alimentos.pop_back();
                                    t.alimentos.push_back(entrada(alimento("Y"), 1));
                                    t.M = entrada(alimento("M"), 5);
                                },
                                "El alimento no pertenece a esta dieta."}),
    [](const auto& info) { return info.param.nombre; });

TEST_F(DietaConConcentrado, MoverEntreTiposEquivocadosNoHaceNada) {
    EXPECT_FALSE(moverAConcentrado(dieta, alimentos, C, C));
    EXPECT_FALSE(moverAConcentrado(dieta, alimentos, M, M));
    EXPECT_EQ(alimentos.size(), 2u);
}

// B's feed deleted: its recipe line stays, out of the summary, until it is removed, and
// counts nothing: not its values, not its price, not its kg (the line counts A's 6 kg, at
// A's own values). Taking it out leaves A at its 6 kg (100 % of what stays) and each diet's
// line of the concentrate at 6 kg: what counts does not change. A line whose feed is loaded,
// only not here, or not in the recipe is not taken out this way.
TEST_F(DietaConConcentrado, UnIngredienteEliminadoNoCuentaNadaYAlQuitarloLaLineaSeQuedaConLoQueResta) {
    std::erase_if(C->ingredientesConcentrado, [](const auto& a) { return a.uid == "B"; });
    C->ingredientesAusentes = {{"B", MotivoFaltante::eliminado, "Alimento B"}};
    ASSERT_TRUE(actualizarResumenConcentrado(*C));
    EXPECT_NEAR(obtenerValorNutriente(C->alimento, 1), 88, 1e-9);
    EXPECT_NEAR(obtenerValorNutriente(C->alimento, 202), 10, 1e-9);
    EXPECT_NEAR(C->ingrediente->costoKg, 2, 1e-9);
    EXPECT_NEAR(C->fraccionContada, 0.6, 1e-12);
    EXPECT_NEAR(kgContados(*C), 6, 1e-12);
    EXPECT_EQ(kgContados(*M), 5);
    ASSERT_EQ(ingredientesFaltantes(*C).size(), 1u);
    EXPECT_EQ(ingredientesFaltantes(*C)[0].uidAlimento, "B");
    EXPECT_TRUE(ingredientesFaltantes(*M).empty());

    const auto eliminado = [&](std::string_view uid) { return motivoIngrediente(*C, uid) == MotivoFaltante::eliminado; };
    EXPECT_FALSE(recetaSinEliminados(M->alimento, eliminado));
    const auto sin = recetaSinEliminados(C->alimento, eliminado);
    ASSERT_TRUE(sin);
    EXPECT_EQ(sin->quitados, std::vector<std::string>{"B"});
    EXPECT_FALSE(sin->nadaQueda);
    EXPECT_NEAR(sin->fraccion, 0.6, 1e-12);
    ASSERT_EQ(sin->receta.size(), 1u);
    EXPECT_EQ(sin->receta[0].uidAlimento, "A");
    EXPECT_NEAR(sin->receta[0].porcentajeBH, 100, 1e-9);
    EXPECT_EQ(sin->receta[0].costoKg, 2);

    // The diet's line keeps what stays, and its dry matter, which was what counted; M's
    // line does not move.
    C->ingrediente->materiaSecaAlimento = 6 * 0.88;
    ASSERT_TRUE(encogerLineasDe(dieta, "C", *sin));
    EXPECT_NEAR(C->ingrediente->kgBH, 6, 1e-12);
    EXPECT_NEAR(C->ingrediente->materiaSecaAlimento, 6 * 0.88, 1e-12);
    EXPECT_EQ(M->ingrediente->kgBH, 5);
    EXPECT_FALSE(encogerLineasDe(dieta, "otro", *sin));
    // Counted over the recipe that stays, the line counts the same.
    C->alimento.ingredientesConcentrado = sin->receta;
    C->ingredientesAusentes.clear();
    ASSERT_TRUE(actualizarResumenConcentrado(*C));
    EXPECT_EQ(C->fraccionContada, 1);
    EXPECT_NEAR(kgContados(*C), 6, 1e-12);
    EXPECT_NEAR(obtenerValorNutriente(C->alimento, 202), 10, 1e-9);
    EXPECT_NEAR(C->ingrediente->costoKg, 2, 1e-9);
}

TEST_F(DietaConConcentrado, UnIngredienteQueNoEstaNoSeQuitaComoEliminado) {
    std::erase_if(C->ingredientesConcentrado, [](const auto& a) { return a.uid == "B"; });
    for (MotivoFaltante motivo : {MotivoFaltante::sinDescargar, MotivoFaltante::porLlegar}) {
        C->ingredientesAusentes = {{"B", motivo, ""}};
        EXPECT_EQ(motivoIngrediente(*C, "B"), motivo);
        EXPECT_TRUE(ingredientesFaltantes(*C).empty());
        EXPECT_FALSE(recetaSinEliminados(
            C->alimento, [&](std::string_view uid) { return motivoIngrediente(*C, uid) == MotivoFaltante::eliminado; }));
        // Its kg still count, with the values stored while it was here.
        EXPECT_FALSE(actualizarResumenConcentrado(*C));
        EXPECT_EQ(C->fraccionContada, 1);
    }
    EXPECT_EQ(motivoIngrediente(*C, "A"), std::nullopt);
}

// The only ingredient deleted: nothing counts, and taking it out leaves nothing: the
// concentrate's lines leave the diet, its recipe as it was.
TEST_F(DietaConConcentrado, QuitarElUnicoIngredienteEliminadoSacaAlConcentradoDeLaDieta) {
    C->alimento.ingredientesConcentrado = {{"B", 100, 4}};
    C->ingredientesConcentrado.clear();
    C->ingredientesAusentes = {{"B", MotivoFaltante::eliminado, ""}};
    ASSERT_TRUE(actualizarResumenConcentrado(*C));
    EXPECT_EQ(kgContados(*C), 0);
    const auto sin = recetaSinEliminados(C->alimento, [](std::string_view uid) { return uid == "B"; });
    ASSERT_TRUE(sin);
    EXPECT_TRUE(sin->nadaQueda);
    EXPECT_EQ(sin->receta, C->alimento.ingredientesConcentrado);
    ASSERT_TRUE(encogerLineasDe(dieta, "C", *sin));
    EXPECT_EQ(dieta.ingredientes, std::vector{M->ingrediente});
}

TEST(NuevoConcentradoDeDieta, CamposDeUnConcentradoRecienCreado) {
    ModeloDieta dieta;
    dieta.nombre = "Engorda";
    ModeloAlimentoBase c = nuevoConcentradoDeDieta(" \t ", "concentrado_d_1_2", dieta, FechaHora::utc(2025, 3, 7));
    EXPECT_EQ(c.id, kIdAutomatico);
    EXPECT_EQ(c.uid, "concentrado_d_1_2");
    EXPECT_EQ(c.nombre, "Nuevo concentrado");
    EXPECT_EQ(c.nombreMinusculas, "");
    EXPECT_EQ(c.descripcion, "Concentrado creado desde la dieta Engorda.");
    EXPECT_EQ(c.tipos, std::vector<std::string>{"concentrado"});
    EXPECT_TRUE(c.creacionUsuario);
    EXPECT_FALSE(c.eliminado);
    EXPECT_TRUE(c.esConcentrado());
    EXPECT_TRUE(c.ingredientesConcentrado.empty());
    EXPECT_FALSE(c.usarPrecioManualConcentrado);
    EXPECT_EQ(c.precioManualConcentrado, 0);
    EXPECT_TRUE(c.fechaActualizacion.mismoInstante(FechaHora::utc(2025, 3, 7)));
    ASSERT_EQ(c.componentesNutricionales.size(), CatalogoComponentesNutricionales::lista().size());
    EXPECT_EQ(c.componentesNutricionales[4].idComponente, CatalogoComponentesNutricionales::lista()[4].id);
    for (const auto& v : c.componentesNutricionales) EXPECT_EQ(v.valor, 0);

    EXPECT_EQ(nuevoConcentradoDeDieta("  Inicio ", "u", dieta, FechaHora::ahoraUtc()).nombre, "Inicio");
}

TEST(AgregarConcentradoADieta, LineaEnCeroAlFinal) {
    ModeloDieta dieta;
    ListaAlimentosCompuestos alimentos;
    auto e = agregarConcentradoADieta(dieta, alimentos, concentrado("K", {}));
    EXPECT_TRUE(e->esConcentrado);
    EXPECT_TRUE(e->ingredientesConcentrado.empty());
    EXPECT_EQ(*e->ingrediente, (IngredienteDieta{"K", 0, 0, 0}));
    EXPECT_EQ(alimentos, ListaAlimentosCompuestos{e});
    EXPECT_EQ(dieta.ingredientes, std::vector{e->ingrediente});
}

}  // namespace
