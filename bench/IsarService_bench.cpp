// The local store with a large data set (5,000 feeds with every nutrient, 500 diets of 30
// lines): opening the database and listing the usable feeds by name (target: under
// 150 ms), and storing one diet (target: under 2 ms).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/apoyo/EsperarTarea.h"
#include "../tests/apoyo/TerminarPendientes.h"
#include "ModelosFirebase/CatalogoNutrientes.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;

namespace {

constexpr int kAlimentos = 5000;
constexpr int kDietas = 500;
constexpr int kLineas = 30;

QCoreApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "IsarService_bench";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

ModeloAlimentoBase alimento(int i) {
    ModeloAlimentoBase a;
    a.uid = "alimento-" + std::to_string(i);
    a.nombre = "Alimento " + std::to_string((i * 7919) % kAlimentos);  // not in uid order
    a.descripcion = "Ensilado de maíz de la región";
    a.tipos = {"forraje", "silo"};
    a.creacionUsuario = i % 10 == 0;
    a.eliminado = i % 50 == 0;
    for (const auto& fila : CatalogoComponentesNutricionales::lista())
        a.componentesNutricionales.push_back({fila.id, 1.0 + (fila.id * 7 + i) % 50});
    return a;
}

ModeloDieta dieta(int i) {
    ModeloDieta d;
    d.uid = "dieta-" + std::to_string(i);
    d.nombre = "Dieta " + std::to_string(i);
    d.uidProductor = "productor-" + std::to_string(i % 40);
    d.uidRequerimiento = "requerimiento-1";
    for (int l = 0; l < kLineas; ++l)
        d.ingredientes.push_back(std::make_shared<IngredienteDieta>(
            IngredienteDieta{"alimento-" + std::to_string((i * kLineas + l) % kAlimentos), 1.5 + l, 3.2, 0.9}));
    return d;
}

// A documents folder holding the data set, written once; each opening is a new process's.
class Datos {
public:
    static Datos& compartidos() {
        static Datos datos;
        return datos;
    }

    // A process's opening of the database; dropping it (and every database it gave) closes it.
    std::unique_ptr<AperturaCompartida> apertura() const {
        auto a = std::make_unique<AperturaCompartida>();
        a->configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                       [ruta = documentos_.path().toStdString()] { return ruta; }});
        return a;
    }

    // Lets the openings still under way end before their opening object goes.
    static void terminarAperturas() { ralvenix::pruebas::terminarPendientes(); }

private:
    Datos() {
        aplicacion();
        auto a = apertura();
        auto bd = esperarTarea(IsarService(*a).openDB());
        bd->escribir([](plugins::IEscritura& e) {
            for (int i = 0; i < kAlimentos; ++i) {
                ModeloAlimentoBase x = alimento(i);
                coleccionModeloAlimentoBase().poner(e, x);
            }
            for (int i = 0; i < kDietas; ++i) {
                ModeloDieta x = dieta(i);
                coleccionModeloDieta().poner(e, x);
            }
        });
        bd.reset();
        terminarAperturas();
    }

    QTemporaryDir documentos_;
};

void BM_AbrirYListarAlimentosPorNombre(benchmark::State& state) {
    const Datos& datos = Datos::compartidos();
    std::size_t listados = 0;
    for (auto _ : state) {
        auto apertura = datos.apertura();
        listados = esperarTarea(IsarService(*apertura).cargarAlimentosBase()).size();
        benchmark::DoNotOptimize(listados);
        Datos::terminarAperturas();
    }
    state.counters["alimentos"] = static_cast<double>(listados);
}
BENCHMARK(BM_AbrirYListarAlimentosPorNombre)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GuardarUnaDieta(benchmark::State& state) {
    const Datos& datos = Datos::compartidos();
    auto apertura = datos.apertura();
    IsarService servicio(*apertura);
    ModeloDieta d = dieta(kDietas / 2);  // a stored one: found by uid and replaced
    for (auto _ : state) {
        d.ingredientes[0]->kgBH += 0.5;
        auto error = esperarTarea(servicio.guardarModeloDieta(d));
        if (error) state.SkipWithError(error->c_str());
    }
    Datos::terminarAperturas();
}
BENCHMARK(BM_GuardarUnaDieta)->Unit(benchmark::kMicrosecond);

}  // namespace
