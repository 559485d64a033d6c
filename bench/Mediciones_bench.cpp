// The farm measurement screens' speed at 1280 x 720 (offscreen): a body-condition record of
// 200 pens (3,400 counters) and a particle separator from the screen's creation, through its
// first calculation, to its first paint; with 200 pens a counter press (the calculation,
// the panel's figures, the chart's values and the repaint; its store runs on).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"
#include "pantallas/Productores/CondicionCorporal/pantalla_CondicionCorporal.h"
#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"
#include "pantallas/apoyo/EntornoPantallas.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

CondicionCorporal condicionDe200Corrales() {
    CondicionCorporal r;
    r.fecha = FechaHora::local(2025, 3, 7);
    r.corral.emplace();
    for (int i = 0; i < 200; ++i) {
        CorralCondicionCorporal c;
        static_cast<CorralConMeta&>(c) =
            *corralConMetaNuevo(escalaCondicionCorporal(), "Corral " + std::to_string(i), i % 2 ? "Parto" : "Servicio");
        c.vacaValor = std::vector<std::int64_t>(17, 0);
        (*c.vacaValor)[static_cast<std::size_t>(i % 17)] = i % 9 + 1;
        r.corral->push_back(std::move(c));
    }
    IsarService isar = puertosPantallas().isar();
    return esperarTarea(isar.guardarRegistroDeCampoLocal(r));
}

void soltarBorrados() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BM_CondicionCorporal200CorralesPrimerCuadro(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    const CondicionCorporal r = condicionDe200Corrales();
    for (auto _ : estado) {
        e.marco()->abrirEncima(std::make_unique<pantalla_CondicionCorporal>(r));
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
        estado.PauseTiming();
        cerrarPantalla(e.marco()->pantallaActual());
        soltarBorrados();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_CondicionCorporal200CorralesPrimerCuadro)->Unit(benchmark::kMillisecond);

void BM_CondicionCorporal200CorralesPulsacion(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    auto p = std::make_unique<pantalla_CondicionCorporal>(condicionDe200Corrales());
    pantalla_CondicionCorporal* pantalla = p.get();
    e.marco()->abrirEncima(std::move(p));
    QCoreApplication::sendPostedEvents();
    pantalla->verCorral(0);
    QToolButton* mas = pantalla->contador(0, 8)->findChildren<QToolButton*>().at(1);
    benchmark::DoNotOptimize(e.ventana->ventana->grab());
    for (auto _ : estado) {
        mas->click();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
    }
}
BENCHMARK(BM_CondicionCorporal200CorralesPulsacion)->Unit(benchmark::kMillisecond);

SeparadorDeParticulas3 separador() {
    SeparadorDeParticulas3 r;
    r.fecha = FechaHora::local(2025, 3, 7);
    r.corral = "Corral 1";
    r.noAnimales = 12;
    r.mallaAlta = 10.0;
    r.mallaMedia = 45.0;
    r.mallaBaja = 45.0;
    r.mallaData = "TMR 2013";
    IsarService isar = puertosPantallas().isar();
    return esperarTarea(isar.guardarRegistroDeCampoLocal(r));
}

void BM_SeparadorPrimerCuadro(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    const SeparadorDeParticulas3 r = separador();
    for (auto _ : estado) {
        e.marco()->abrirEncima(std::make_unique<pantalla_separadorDeParticulas3>(r));
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
        estado.PauseTiming();
        cerrarPantalla(e.marco()->pantallaActual());
        soltarBorrados();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_SeparadorPrimerCuadro)->Unit(benchmark::kMillisecond);

}  // namespace


