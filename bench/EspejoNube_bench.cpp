// The cloud mirror with many records: queueing and then sending 100 or 1,000 writes that
// waited for the network (the cost of one write must not grow with the queue: the 1,000
// case within twice the per-write cost of the 100 one), how long 100 to 1,000 records
// created on one machine take to reach another (target for 1,000: under 10 s), and a push
// over a cloud copy another machine changed meanwhile (merged) against a plain one (target:
// under twice the plain push).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/TerminarPendientes.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"
#include "servicios/sincronizacion/BandejaSalida.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "apoyo/AplicacionBench.h"

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;

namespace {

ModeloDieta dieta(int i) {
    ModeloDieta d;
    d.uid = "dieta-" + std::to_string(i);
    d.nombre = "Dieta " + std::to_string(i);
    d.uidProductor = "productor-" + std::to_string(i % 40);
    d.fechaActualizacion = FechaHora::ahoraUtc();
    for (int l = 0; l < 10; ++l) {
        auto linea = std::make_shared<IngredienteDieta>();
        linea->uidAlimento = "alimento-" + std::to_string(l);
        linea->kgBH = 1.5 * l;
        d.ingredientes.push_back(linea);
    }
    return d;
}

// Queues N writes in a tray kept in a file, then takes them off one by one, as the sender
// does once the network is back.
void BM_BandejaEncolarYVaciar(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        CarpetaTemporal carpeta;
        std::vector<EscrituraPendiente> escrituras;
        for (int i = 0; i < n; ++i)
            escrituras.push_back({"user/u/datosSincronizados/dietas/registros/d" + std::to_string(i), false, false,
                                  espejo::mapaDieta(dieta(i))});
        estado.ResumeTiming();
        BandejaSalida bandeja(carpeta.archivo("espejoPendiente.json"));
        for (const auto& e : escrituras) bandeja.poner(e);
        while (!bandeja.vacia()) bandeja.quitar(*bandeja.primera());
    }
    estado.counters["s_por_escritura"] = benchmark::Counter(
        static_cast<double>(n) * static_cast<double>(estado.iterations()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BandejaEncolarYVaciar)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One machine: a local database of its own and its mirror, signed in to the shared account.
struct Maquina {
    explicit Maquina(const pruebas::CuentaNubeDePrueba& cuenta) {
        apertura.configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                             [ruta = documentos.ruta().string()] { return ruta; }});
        esperarTarea(IsarService(apertura).openDB());
        UserConfig sesion;
        sesion.id = UserConfig::kIdSesion;
        sesion.idFirebase = cuenta.uid;
        esperarTarea(IsarService(apertura).saveUserConfiguration(sesion));
        espejo = std::make_shared<EspejoNube>(local, cuenta.cliente().baseDatos(), EspejoNube::Opciones{});
        esperarTarea(espejo->iniciar(cuenta.uid));
    }
    ~Maquina() { espejo->detener(); }

    CarpetaTemporal documentos;
    AperturaCompartida apertura;
    std::shared_ptr<AlmacenEspejoLocal> local = std::make_shared<AlmacenEspejoLocal>(apertura);
    std::shared_ptr<EspejoNube> espejo;
};

// N diets saved one by one on machine A (each stored, then pushed), until machine B holds
// them all.
void BM_ConvergenciaDeRegistrosNuevos(benchmark::State& estado) {
    bench::aplicacionNucleo();
    const int n = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        {
            pruebas::CuentaNubeDePrueba cuenta;
            Maquina a(cuenta), b(cuenta);
            estado.ResumeTiming();
            for (int i = 0; i < n; ++i) {
                LoteLocal lote;
                lote.de<ModeloDieta>().guardar.push_back(dieta(i));
                esperarTarea(a.local->escribir(std::move(lote)));
                esperarTarea(a.espejo->subir(cuenta.uid, dieta(i)));
            }
            QElapsedTimer desdeUltimaCuenta;
            desdeUltimaCuenta.start();
            while (esperarTarea(b.local->listar(Clase<ModeloDieta>{})).size() < static_cast<std::size_t>(n)) {
                // Counted every 50 ms: the count itself must not slow the machine down.
                while (desdeUltimaCuenta.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                desdeUltimaCuenta.restart();
            }
            estado.PauseTiming();
        }
        pruebas::terminarPendientes();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ConvergenciaDeRegistrosNuevos)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One diet edited on machine A, pushed as is (`fusion` 0) or, with `fusion` 1, after machine
// B changed another field of it in the cloud: A's copy lacks B's change and its push merges.
void BM_SubidaDeUnaEdicion(benchmark::State& estado) {
    bench::aplicacionNucleo();
    const bool conFusion = estado.range(0) == 1;
    {
        pruebas::CuentaNubeDePrueba cuenta;
        Maquina a(cuenta), b(cuenta);
        ModeloDieta enA = dieta(1);
        esperarTarea(a.espejo->subir(cuenta.uid, enA));
        auto enB = [&] {
            const auto dietas = esperarTarea(b.local->listar(Clase<ModeloDieta>{}));
            return dietas.empty() ? std::optional<ModeloDieta>() : std::optional<ModeloDieta>(dietas.front());
        };
        while (!enB()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        int vuelta = 0;
        for (auto _ : estado) {
            ++vuelta;
            if (conFusion) {
                estado.PauseTiming();
                ModeloDieta deB = enA.copia();
                deB.descripcion = "de B " + std::to_string(vuelta);
                deB.fechaActualizacion = FechaHora::ahoraUtc();
                esperarTarea(b.espejo->subir(cuenta.uid, deB));
                estado.ResumeTiming();
            }
            enA.pesoVivo = 500 + vuelta;
            enA.fechaActualizacion = FechaHora::ahoraUtc();
            esperarTarea(a.espejo->subir(cuenta.uid, enA));
        }
    }
    pruebas::terminarPendientes();
}
BENCHMARK(BM_SubidaDeUnaEdicion)->ArgName("fusion")->Arg(0)->Arg(1)->Iterations(50)->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
