// The producer screens' speed at 1280 x 720 (offscreen): the producer list with 1,000
// producers from its creation to its first cards painted (the store's read and the sort
// included), a resize's relayout of the cards, and, with 200 producers, the redraw after one
// of them changed from the cloud (the announcement, the store's read, the cards, the paint;
// target under 16 ms); the producer hub with 200 digestion
// analyses and 200 diets: a tab chosen (its query and first paint, alternating the two
// modules) and a full redraw on a session-state notification (the diets' query and their
// stages' read, then the paint).
#include <benchmark/benchmark.h>

#include <QListView>

#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/PantallaProductores.h"
#include "pantallas/Productores/ListaFilasProductor.h"
#include "pantallas/Productores/ListaRegistrosDeCampo.h"
#include "pantallas/Productores/ModuloDietasProductor.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/providers/ProviderSystem.h"
#include "apoyo/AplicacionBench.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Runs the event loop until the condition holds; each wake-up is an event, never a sleep.
void esperarEventos(const std::function<bool()>& listo) {
    while (!listo()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_ListaProductoresPrimerCuadro(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    IsarService isar = puertosPantallas().isar();
    for (int i = 0; i < 1000; ++i) {
        Productor p;
        p.nombre = "Productor " + std::to_string((i * 7919) % 1000);
        p.uid = "p" + std::to_string(i);
        p.correo = "p" + std::to_string(i) + "@rancho.mx";
        esperarTarea(isar.createProductor(p));
    }
    for (auto _ : estado) {
        auto p = std::make_unique<PantallaProductores>();
        PantallaProductores* pagina = p.get();
        e.marco()->reemplazarPila(std::move(p));
        esperarEventos([pagina] { return !pagina->cargando(); });
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
        estado.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ListaProductoresPrimerCuadro)->Unit(benchmark::kMillisecond);

// `n` producers stored (with cloud ids p0, p1, …) and the list open on them, loaded.
PantallaProductores* listaAbiertaCon(EntornoPantallas& e, int n) {
    IsarService isar = puertosPantallas().isar();
    for (int i = 0; i < n; ++i) {
        Productor p;
        p.nombre = "Productor " + std::to_string(i);
        p.uid = "p" + std::to_string(i);
        esperarTarea(isar.createProductor(p));
    }
    auto p = std::make_unique<PantallaProductores>();
    PantallaProductores* pagina = p.get();
    e.marco()->reemplazarPila(std::move(p));
    esperarEventos([pagina] { return !pagina->cargando(); });
    QCoreApplication::sendPostedEvents();
    return pagina;
}

void BM_ListaProductoresRedimensionar(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    PantallaProductores* pagina = listaAbiertaCon(e, 1000);
    bool ancha = false;
    for (auto _ : estado) {
        ancha = !ancha;
        e.ventana->ventana->resize(ancha ? 1280 : 1000, 720);
        QCoreApplication::sendPostedEvents();
        pagina->lista()->doItemsLayout();
    }
}
BENCHMARK(BM_ListaProductoresRedimensionar)->Unit(benchmark::kMillisecond);

void BM_ListaProductoresCambioRemoto(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    PantallaProductores* pagina = listaAbiertaCon(e, 200);
    CambiosDeRegistros::Cambio cambio;
    cambio.tipo = "productores";
    cambio.guardados.push_back("p7");
    for (auto _ : estado) {
        const int antes = pagina->cargasIniciadas();
        CambiosDeRegistros::delProceso().anunciar(cambio);
        esperarEventos([&] { return pagina->cargasIniciadas() > antes && !pagina->recargando(); });
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
    }
}
BENCHMARK(BM_ListaProductoresCambioRemoto)->Unit(benchmark::kMillisecond);

// A hub on a producer with 200 digestion analyses and 200 diets.
struct HubCargado {
    HubCargado() {
        IsarService isar = puertosPantallas().isar();
        Productor p;
        p.nombre = "Rancho";
        p.uid = "pHub";
        p = esperarTarea(isar.createProductor(p));
        ModeloRequerimiento r;
        r.uid = "req";
        r.nombre = "Vacas";
        esperarTarea(isar.actualizarAlimentosYReq({}, {r}));
        for (int i = 0; i < 200; ++i) {
            AnalisisDeDigestion a;
            a.idProductor = p.id;
            a.fecha = FechaHora::local(2025, 3, 1 + i % 28, 9);
            a.corral = "Corral " + std::to_string(i);
            esperarTarea(isar.createAnalisisDigestion(a));
            ModeloDieta d;
            d.uid = "d" + std::to_string(i);
            d.nombre = "Dieta " + std::to_string(i);
            d.uidProductor = "pHub";
            d.uidRequerimiento = "req";
            esperarTarea(isar.guardarModeloDieta(d));
        }
        e.sistema().updateProductor(p);
        auto h = std::make_unique<pantalla_productores>();
        hub = h.get();
        e.marco()->reemplazarPila(std::move(h));
        esperarListo();
    }
    bool listo() const {
        if (hub->listaRegistros()) return !hub->listaRegistros()->filas()->cargando();
        const auto* f = hub->moduloDietas()->filas();
        if (f->cargando()) return false;
        const auto& filas = f->modelo().filas();
        return filas.empty() || filas.front().lineas.back().etiqueta == QStringLiteral("Etapa: ");
    }
    void esperarListo() {
        esperarEventos([this] { return listo(); });
        QCoreApplication::sendPostedEvents();
    }
    EntornoPantallas e;
    pantalla_productores* hub = nullptr;
};

void BM_HubElegirPestana(benchmark::State& estado) {
    bench::aplicacionGrafica();
    HubCargado h;
    int modulo = 1;
    for (auto _ : estado) {
        modulo = modulo == 1 ? 6 : 1;
        h.hub->elegirModulo(modulo);
        h.esperarListo();
        benchmark::DoNotOptimize(h.e.ventana->ventana->grab());
        estado.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_HubElegirPestana)->Unit(benchmark::kMillisecond);

void BM_HubRedibujarAlNotificar(benchmark::State& estado) {
    bench::aplicacionGrafica();
    HubCargado h;
    const Productor p = h.e.sistema().productorEdited();
    for (auto _ : estado) {
        h.e.sistema().updateProductor(p);
        h.esperarListo();
        benchmark::DoNotOptimize(h.e.ventana->ventana->grab());
    }
}
BENCHMARK(BM_HubRedibujarAlNotificar)->Unit(benchmark::kMillisecond);

}  // namespace
