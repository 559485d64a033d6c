#include <gtest/gtest.h>

#include <set>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AportesNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/RolEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextosConcentrado.h"

#include <cmath>
#include <limits>

namespace ralvenix::editorDieta {
namespace {

TEST(TextosEditorDieta, CantidadSinCerosFinales) {
    const std::pair<double, const char*> casos[] = {{2.5, "2.5"}, {3, "3"}, {0, "0"}, {1.23456, "1.235"},
                                                     {std::numeric_limits<double>::infinity(), "0"},
                                                     {std::nan(""), "0"}, {-0.0001, "0"}};
    for (const auto& [v, t] : casos) EXPECT_EQ(textoCantidad(v), t) << v;
    EXPECT_EQ(textoCantidad(25, 2), "25");
}

TEST(TextosEditorDieta, RecetaDeUnConcentrado) {
    AlimentoCompuesto c;
    c.esConcentrado = true;
    c.ingrediente = std::make_shared<IngredienteDieta>();
    c.ingrediente->kgBH = 10;
    c.ingrediente->costoKg = 4;
    c.alimento.ingredientesConcentrado = {{"maiz", 25, 4}, {"falta", 75, 2}};
    ModeloAlimentoBase maiz;
    maiz.uid = "maiz";
    maiz.nombre = "Maíz";
    c.ingredientesConcentrado = {maiz};
    EXPECT_EQ(tituloReceta(c), "Dentro de este concentrado · 2 ingredientes");
    EXPECT_EQ(subtituloReceta(c), "10 kg BH · $4.00/kg");
    EXPECT_EQ(detalleIngrediente(c, 0), "25 % · 2.5 kg BH · $4.00/kg");
    EXPECT_EQ(nombreIngrediente(c, 0), "Maíz");
    EXPECT_EQ(ingredienteCargado(c, "falta"), nullptr);
    // A recipe line whose feed is not counted says why, naming it when its mark does.
    struct Caso {
        std::vector<IngredienteAusente> ausentes;
        const char* nombre;
        const char* detalle;
    };
    const Caso casos[] = {
        {{{"falta", MotivoFaltante::eliminado, "Melaza"}},
         "Alimento eliminado · Melaza",
         "75 % · se eliminó: el concentrado se calcula sin él y el resto conserva sus kg."},
        {{{"falta", MotivoFaltante::sinDescargar, ""}},
         "Alimento sin descargar",
         "75 % · es un alimento compartido que este equipo no ha descargado; el concentrado conserva sus valores "
         "guardados."},
        {{},
         "Alimento por llegar",
         "75 % · aún no llega a este equipo; el concentrado conserva sus valores guardados hasta que llegue."},
    };
    for (const Caso& caso : casos) {
        c.ingredientesAusentes = caso.ausentes;
        EXPECT_EQ(nombreIngrediente(c, 1), caso.nombre);
        EXPECT_EQ(detalleIngrediente(c, 1), caso.detalle);
    }

    ListaAlimentosCompuestos lista{std::make_shared<AlimentoCompuesto>(c), std::make_shared<AlimentoCompuesto>(),
                                   std::make_shared<AlimentoCompuesto>(c)};
    EXPECT_EQ(nombreConcentradoPropuesto(lista), "Concentrado 3");
    EXPECT_EQ(nombreConcentradoPropuesto({}), "Concentrado 1");
}

// Each recipe feed gone is told once per editor: named by its concentrate when only one
// concentrate lost feeds, counted otherwise; a later loss is told on its own.
TEST(TextosEditorDieta, IngredientesEliminadosSeAvisanUnaVez) {
    auto concentrado = [](const char* uid, const char* nombre, std::vector<IngredienteConcentrado> receta) {
        auto c = std::make_shared<AlimentoCompuesto>();
        c->esConcentrado = true;
        c->alimento.uid = uid;
        c->alimento.nombre = nombre;
        c->alimento.ingredientesConcentrado = std::move(receta);
        c->ingrediente = std::make_shared<IngredienteDieta>();
        return c;
    };
    auto mezcla = concentrado("m", "Mezcla", {{"maiz", 50, 1}, {"soya", 50, 1}});
    auto nucleo = concentrado("n", "Núcleo", {{"sal", 100, 1}});
    ModeloAlimentoBase sal;
    sal.uid = "sal";
    nucleo->ingredientesConcentrado = {sal};
    mezcla->ingredientesAusentes = {{"maiz", MotivoFaltante::eliminado, ""}, {"soya", MotivoFaltante::eliminado, ""}};
    nucleo->ingredientesAusentes = {{"urea", MotivoFaltante::eliminado, ""}};
    std::set<std::string> avisados;
    EXPECT_EQ(avisoIngredientesEliminados({mezcla, nucleo}, avisados),
              "2 ingredientes del concentrado Mezcla se eliminaron: no cuentan en los cálculos hasta que los quites "
              "del concentrado.");
    EXPECT_EQ(avisoIngredientesEliminados({mezcla, nucleo}, avisados), std::nullopt);
    nucleo->alimento.ingredientesConcentrado.push_back({"urea", 0, 1});
    EXPECT_EQ(avisoIngredientesEliminados({mezcla, nucleo}, avisados),
              "Un ingrediente del concentrado Núcleo se eliminó: no cuenta en los cálculos hasta que lo quites del "
              "concentrado.");
    std::set<std::string> otros;
    EXPECT_EQ(avisoIngredientesEliminados({mezcla, nucleo}, otros),
              "3 ingredientes de los concentrados de esta dieta se eliminaron: no cuentan en los cálculos hasta que "
              "los quites de sus concentrados.");
}

TEST(TextosEditorDieta, VolcadoDeAportes) {
    ResultadosDieta r;
    r.kgBHTotales = 20;
    r.kgMSTotales = 8.5;
    const auto lineas = lineasAportesNutrientes(r);
    ASSERT_EQ(lineas.size(), CatalogoComponentesNutricionales::lista().size() + 5);
    EXPECT_EQ(CatalogoComponentesNutricionales::lista().size(), 71u);
    EXPECT_EQ(lineas[0], "");
    EXPECT_EQ(lineas[1], "══════════ APORTES NUTRICIONALES DE LA DIETA ══════════");
    EXPECT_EQ(lineas[2], "Base húmeda: 20.0 kg | Base seca: 8.5 kg");
    const ComponenteNutricional& primero = CatalogoComponentesNutricionales::lista().front();
    EXPECT_EQ(lineas[3], "[" + std::to_string(primero.id) + "] " + primero.abreviatura + " · " + primero.nombre +
                             ": 0.0 " + std::string(nombreValor(primero.unidad)));
    EXPECT_EQ(lineas[lineas.size() - 2].size(), 57u * std::string("═").size());
    EXPECT_EQ(lineas.back(), "");
}

TEST(TextosEditorDieta, SuperAdminSinImportarMayusculasNiBlancos) {
    const std::pair<const char*, bool> casos[] = {{"superAdmin", true}, {" SUPERADMIN  ", true}, {"superadmin", true},
                                                  {"super admin", false}, {"free", false}, {"", false}};
    for (const auto& [t, si] : casos) EXPECT_EQ(esSuperAdmin(t), si) << t;
}

}  // namespace
}  // namespace ralvenix::editorDieta
