// The diet editor recalculates on every keystroke: one whole calculation of a large diet
// must stay far below a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "NuevoSystemaApp/Calculo/AporteBalance.h"
#include "NuevoSystemaApp/Calculo/CalculoDieta.h"
#include "NuevoSystemaApp/Calculo/ResumenConcentrado.h"

using namespace ralvenix;

namespace {

ModeloAlimentoBase alimentoCompleto(const std::string& uid, int semilla) {
    ModeloAlimentoBase a;
    a.uid = uid;
    a.nombre = uid;
    for (const auto& fila : CatalogoComponentesNutricionales::lista())
        a.componentesNutricionales.push_back(ValorComponenteNutricional{
            fila.id, fila.id == 1 ? 30.0 + semilla % 60 : 1.0 + (fila.id * 7 + semilla) % 50});
    return a;
}

struct DietaGrande {
    ModeloDieta dieta;
    ListaAlimentosCompuestos alimentos;
    ModeloRequerimiento requerimiento;
};

// 38 plain lines and 2 concentrates of 5 ingredients each, every feed with all 71
// nutrients; a requirement set of 30 restrictions.
DietaGrande dietaGrande() {
    DietaGrande d;
    d.dieta.tipoGanado = EnumTipoGanado::GanadoLechero;
    d.dieta.pesoVivo = 600;
    d.dieta.promedioLitrosAnimalLeche = 30;
    d.dieta.numeroDeAnimales = 100;
    d.dieta.precioLeche = 8;
    for (int i = 0; i < 40; ++i) {
        auto e = std::make_shared<AlimentoCompuesto>();
        e->ingrediente =
            std::make_shared<IngredienteDieta>(IngredienteDieta{"a" + std::to_string(i), 1.0 + i % 7, 2.5, 0});
        if (i < 2) {
            e->esConcentrado = true;
            e->alimento = alimentoCompleto(e->ingrediente->uidAlimento, i);
            e->alimento.tipoAlimento = EnumTipoAlimentoBase::concentrado;
            for (int j = 0; j < 5; ++j) {
                std::string uid = "c" + std::to_string(i) + "_" + std::to_string(j);
                e->alimento.ingredientesConcentrado.push_back(IngredienteConcentrado{uid, 20, 3.0 + j});
                e->ingredientesConcentrado.push_back(alimentoCompleto(uid, 10 * i + j));
            }
            actualizarResumenConcentrado(*e);
        } else {
            e->alimento = alimentoCompleto(e->ingrediente->uidAlimento, i);
        }
        d.dieta.ingredientes.push_back(e->ingrediente);
        d.alimentos.push_back(e);
    }
    const auto& filas = CatalogoComponentesNutricionales::lista();
    for (int i = 0; i < 30; ++i) {
        RestriccionNutricional r;
        r.idNutriente = filas[static_cast<std::size_t>(i * 2)].id;
        r.condicion = EnumCondicionRestriccion::rango;
        r.rango =
            ConfiguracionRango{{1, EnumTipoRestriccion::dura, std::nullopt}, {50, EnumTipoRestriccion::flexible, 2.0}};
        d.requerimiento.restricciones.push_back(r);
    }
    return d;
}

void BM_CalcularDieta(benchmark::State& state) {
    DietaGrande d = dietaGrande();
    ResultadosDieta r;
    for (auto _ : state) {
        calcularDieta(d.alimentos, d.dieta, r);
        benchmark::DoNotOptimize(r.balance.valor(202));
    }
}
BENCHMARK(BM_CalcularDieta)->Unit(benchmark::kMicrosecond);

// What a redraw of the balance adds: one row per catalogue nutrient.
void BM_CalcularDietaYFilasDelBalance(benchmark::State& state) {
    DietaGrande d = dietaGrande();
    ResultadosDieta r;
    for (auto _ : state) {
        calcularDieta(d.alimentos, d.dieta, r);
        for (const auto& fila : CatalogoComponentesNutricionales::lista())
            benchmark::DoNotOptimize(obtenerAporteBalance(r.balance, d.requerimiento, fila.id));
    }
}
BENCHMARK(BM_CalcularDietaYFilasDelBalance)->Unit(benchmark::kMicrosecond);

// The two concentrate summaries an optimisation request recomputes first.
void BM_ResumenDeDosConcentrados(benchmark::State& state) {
    DietaGrande d = dietaGrande();
    for (auto _ : state) {
        actualizarResumenConcentrado(*d.alimentos[0]);
        actualizarResumenConcentrado(*d.alimentos[1]);
        benchmark::DoNotOptimize(d.alimentos[0]->ingrediente->costoKg);
    }
}
BENCHMARK(BM_ResumenDeDosConcentrados)->Unit(benchmark::kMicrosecond);

}  // namespace
