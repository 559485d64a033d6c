// The classic diet editor for received diets at 1280 x 720 (offscreen), on a received
// 40-line diet: an amount "Aceptar", a price "Aceptar", a basis switch, a target keystroke
// and a rescale, each to the repainted screen; a resize across 1060 to the relaid and
// repainted screen; opening the editor (dietaMensaje included) to its first complete paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/PantallaDieta/AbrirPantallaDieta.h"
#include "pantallas/PantallaDieta/ColumnaAlimentosDieta.h"
#include "pantallas/PantallaDieta/InterruptoresBase.h"
#include "pantallas/PantallaDieta/PantallaDieta.h"
#include "pantallas/PantallaDieta/apoyo/DietaRecibida.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderDieta.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

struct DietaRecibidaAbierta {
    EntornoPantallas e;
    std::shared_ptr<ProviderDieta> estado = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
    UserDietaResult dieta = dietaRecibida("GE", 40);
    PantallaDieta* pantalla = nullptr;

    DietaRecibidaAbierta() {
        puertosPantallas().dietaClasica = estado;
        pantalla = abrirPantallaDietaRecibida(e.marco(), dieta, "chat", "otro");
        VentanaPrueba::procesar();
    }
    // Everything the change asked for, painted.
    void repintar() {
        QCoreApplication::sendPostedEvents();
        pantalla->repaint();
    }
};

void BM_CantidadAceptada(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    const auto linea = a.estado->alimentosDieta.at(0);
    int i = 0;
    for (auto _ : s) {
        a.estado->fijarCantidadLinea(linea, 5 + (i++ % 10));  // what "Aceptar" hands over
        a.repintar();
    }
}
BENCHMARK(BM_CantidadAceptada)->Unit(benchmark::kMillisecond);

void BM_PrecioAceptado(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    const auto linea = a.estado->alimentosDieta.at(3);
    int i = 0;
    for (auto _ : s) {
        a.estado->fijarPrecioLinea(linea, 2 + (i++ % 10));
        a.repintar();
    }
}
BENCHMARK(BM_PrecioAceptado)->Unit(benchmark::kMillisecond);

void BM_InterruptorBase(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    QCheckBox* caja = a.pantalla->columnaAlimentos()->interruptores()->cajaBS();
    for (auto _ : s) {
        caja->click();
        a.repintar();
    }
}
BENCHMARK(BM_InterruptorBase)->Unit(benchmark::kMillisecond);

void BM_TeclaDeObjetivo(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    int i = 0;
    for (auto _ : s) {
        a.pantalla->fijarObjetivo(0, false, 20 + (i++ % 10));  // what a keystroke hands over
        a.repintar();
    }
}
BENCHMARK(BM_TeclaDeObjetivo)->Unit(benchmark::kMillisecond);

void BM_AjusteBH(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    int i = 0;
    for (auto _ : s) {
        esperarTarea(a.estado->ajustarBH(100 + (i++ % 2)));
        a.repintar();
    }
}
BENCHMARK(BM_AjusteBH)->Unit(benchmark::kMillisecond);

void BM_CambioDeAnchoCruzando1060(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    int i = 0;
    for (auto _ : s) {
        a.e.ventana->ventana->resize(i++ % 2 ? 1280 : 900, 720);
        a.repintar();
    }
}
BENCHMARK(BM_CambioDeAnchoCruzando1060)->Unit(benchmark::kMillisecond);

void BM_AbrirHastaPrimerCuadro(benchmark::State& s) {
    bench::aplicacionGrafica();
    DietaRecibidaAbierta a;
    for (auto _ : s) {
        PantallaDieta* p = abrirPantallaDietaRecibida(a.e.marco(), a.dieta, "chat", "otro");
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(a.e.ventana->ventana->grab());
        s.PauseTiming();
        cerrarPantalla(p);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirHastaPrimerCuadro)->Unit(benchmark::kMillisecond);

}  // namespace
