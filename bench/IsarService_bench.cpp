// The local store with a large data set (5,000 feeds with every nutrient, 500 diets of 30
// lines, 200 producers with 20 farm measurements each): opening the database and listing the usable feeds by name (target: under
// 150 ms), and storing one diet (target: under 2 ms).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>

#include "../tests/apoyo/EsperarTarea.h"
#include "../tests/apoyo/TerminarPendientes.h"
#include "ModelosFirebase/CatalogoNutrientes.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/RegistrosDeCampoLocales.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "apoyo/AplicacionBench.h"

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;

namespace {

constexpr int kAlimentos = 5000;
constexpr int kDietas = 500;
constexpr int kLineas = 30;
constexpr int kProductores = 200;
constexpr int kMedicionesPorProductor = 20;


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

Productor productor(int i) {
    Productor p;
    p.nombre = "Establo " + std::to_string(i);
    p.correo = "establo" + std::to_string(i) + "@correo.com";
    p.noTelefono = "555 01" + std::to_string(i);
    p.uid = "productor-" + std::to_string(i);
    return p;
}

// A producer's measurement: the pen-based kinds with four pens, the others as taken.
template <class R>
R medicion(const Productor& p, int k) {
    R r;
    r.uid = *p.uid + "-medicion-" + std::to_string(k);
    r.uidProductor = *p.uid;
    r.idProductor = p.id;
    r.fecha = FechaHora::utc(2024, 1 + k % 12, 1 + k % 28);
    if constexpr (std::is_same_v<R, CondicionCorporal>) {
        r.corral.emplace();
        for (int c = 0; c < 4; ++c) {
            CorralCondicionCorporal corral;
            corral.nombre = "Corral " + std::to_string(c);
            corral.nombreTipo = "Lactancia";
            corral.min = 2.75;
            corral.correcto = 3.0;
            corral.max = 3.25;
            corral.vacaValor = std::vector<std::int64_t>(17, c + k);
            r.corral->push_back(corral);
        }
    }
    return r;
}

template <class R>
void ponerMedicion(plugins::IEscritura& e, const Productor& p, int k) {
    R r = medicion<R>(p, k);
    RegistroDeCampoLocal<R>::coleccion().poner(e, r);
}

// Twenty measurements spread over the six kinds.
void ponerMediciones(plugins::IEscritura& e, const Productor& p) {
    for (int k = 0; k < kMedicionesPorProductor; ++k) {
        switch (k % 6) {
            case 0: ponerMedicion<CondicionCorporal>(e, p, k); break;
            case 1: ponerMedicion<AnalisisDeDigestion>(e, p, k); break;
            case 2: ponerMedicion<ScoreHeces>(e, p, k); break;
            case 3: ponerMedicion<Rumia>(e, p, k); break;
            case 4: ponerMedicion<SeparadorDeParticulas3>(e, p, k); break;
            default: ponerMedicion<SeparadorDeParticulas4>(e, p, k); break;
        }
    }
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
    // The same, keeping the pool's threads as a running program does (waitForDone ends them).
    static void terminarAperturasSinCerrarHilos() {
        for (int vuelta = 0; vuelta < 10; ++vuelta) {
            while (QThreadPool::globalInstance()->activeThreadCount() > 0) QThread::yieldCurrentThread();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

private:
    Datos() {
        bench::aplicacionNucleo();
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
            for (int i = 0; i < kProductores; ++i) {
                Productor p = productor(i);
                esquemas::coleccionProductor().poner(e, p);
                ponerMediciones(e, p);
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
        Datos::terminarAperturasSinCerrarHilos();
    }
    state.counters["alimentos"] = static_cast<double>(listados);
}
BENCHMARK(BM_AbrirYListarAlimentosPorNombre)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The opening alone (folder check, tables checked against the 16 schemas, connections
// set up) and the closing, to tell them apart from the listing above.
void BM_AbrirYCerrar(benchmark::State& state) {
    const Datos& datos = Datos::compartidos();
    for (auto _ : state) {
        auto apertura = datos.apertura();
        benchmark::DoNotOptimize(esperarTarea(IsarService(*apertura).openDB()).get());
        Datos::terminarAperturas();
    }
}
BENCHMARK(BM_AbrirYCerrar)->Unit(benchmark::kMillisecond);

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
