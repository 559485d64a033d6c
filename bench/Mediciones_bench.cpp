// The farm measurement screens' speed at 1280 x 720 (offscreen): a body-condition record of
// 200 pens (3,400 counters), a rumination record of 200 pens of 20 chews and a particle
// separator from the screen's creation, through its first calculation, to its first paint;
// with 200 pens a counter press (the calculation, the panel's figures, the chart's values
// and the repaint; its store runs on); a separator's weight edit (the recalculation and the
// repaint; the store excluded).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Productores/Mediciones/CalculoRumia.h"
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"
#include "pantallas/Productores/CondicionCorporal/pantalla_CondicionCorporal.h"
#include "pantallas/Productores/Rumia/pantalla_rumia.h"
#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"
#include "pantallas/apoyo/EntornoPantallas.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Puts the record together in memory, stores it and returns what the store hands back, so the
// screens open on a stored record. It goes through puertosPantallas(), and each caller builds its
// EntornoPantallas first; keep that order.
CondicionCorporal condicionDe200Corrales() {
    CondicionCorporal r;
    r.fecha = FechaHora::local(2025, 3, 7);
    r.corral.emplace();
    for (int i = 0; i < 200; ++i) {
        CorralCondicionCorporal c;
        // The assignment through the base reference fills just the CorralConMeta part; the
        // counters belong to the derived type and are set separately below.
        static_cast<CorralConMeta&>(c) =
            *corralConMetaNuevo(escalaCondicionCorporal(), "Corral " + std::to_string(i), i % 2 ? "Parto" : "Servicio");
        // One counter per pen ends up non-zero, at i % 17 with a value from 1 to 9: pen 30 gets 4
        // in counter 13, pen 0 gets 1 in counter 0.
        c.vacaValor = std::vector<std::int64_t>(17, 0);
        (*c.vacaValor)[static_cast<std::size_t>(i % 17)] = i % 9 + 1;
        r.corral->push_back(std::move(c));
    }
    IsarService isar = puertosPantallas().isar();
    return esperarTarea(isar.guardarRegistroDeCampoLocal(r));
}

// Qt does not carry out a deleteLater() from processEvents() when no event loop is running, so the
// deferred deletions are delivered explicitly; the null receiver means those of every object.
void soltarBorrados() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// From the screen's creation on `registro` to its first paint; closed and released between
// runs.
template <class Pantalla, class R>
void primerCuadro(benchmark::State& estado, R (*crear)()) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    // Created once, before the loop, so building and storing the record stay out of the measured
    // time.
    const R registro = crear();
    for (auto _ : estado) {
        e.marco()->abrirEncima(std::make_unique<Pantalla>(registro));
        // Delivers what opening the screen posted, so that this work counts in the time and shows
        // in the picture.
        QCoreApplication::sendPostedEvents();
        // grab() renders the window synchronously into a pixmap, so the paint has ended when it
        // returns.
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
        estado.PauseTiming();
        // Close first, then delete, then drain the remaining events, all with the clock stopped.
        // Without this, closed screens could pile up and weigh on later iterations.
        cerrarPantalla(e.marco()->pantallaActual());
        soltarBorrados();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}

void BM_CondicionCorporal200CorralesPrimerCuadro(benchmark::State& estado) { primerCuadro<pantalla_CondicionCorporal>(estado, &condicionDe200Corrales); }
BENCHMARK(BM_CondicionCorporal200CorralesPrimerCuadro)->Unit(benchmark::kMillisecond);

void BM_CondicionCorporal200CorralesPulsacion(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    auto p = std::make_unique<pantalla_CondicionCorporal>(condicionDe200Corrales());
    // The frame takes ownership on opening; this plain pointer is valid while the screen stays
    // open, here until the end of the run.
    pantalla_CondicionCorporal* pantalla = p.get();
    e.marco()->abrirEncima(std::move(p));
    QCoreApplication::sendPostedEvents();
    pantalla->verCorral(0);
    // The second tool button of counter 8 in pen 0, which starts at 0. The pick depends on the
    // order in which the buttons were created as children.
    QToolButton* mas = pantalla->contador(0, 8)->findChildren<QToolButton*>().at(1);
    // Paints once before the loop, so the first press is not charged for the first paint.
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
    // The three weights add up to 100, so each one equals its percentage of the total.
    r.mallaBaja = 45.0;
    r.mallaData = "TMR 2013";
    IsarService isar = puertosPantallas().isar();
    return esperarTarea(isar.guardarRegistroDeCampoLocal(r));
}

Rumia rumiaDe200Corrales() {
    Rumia r;
    r.fecha = FechaHora::local(2025, 3, 7);
    r.corral.emplace();
    for (int i = 0; i < 200; ++i) {
        CorralRumia c = corralRumiaNuevo("Corral " + std::to_string(i), 20);
        // Both counts are 0 in every 21st pen (0, 21, 42...), so the record includes pens with
        // nothing counted.
        c.siRumia = i % 7;
        c.noRumia = i % 3;
        // Each pen holds the values 50 to 69 once, rotated by its number: pen 3 runs from 53 to 69
        // and then 50 to 52. The mean is 59.5 in all of them.
        for (std::size_t k = 0; k < 20; ++k) (*c.masticando)[k] = 50 + static_cast<std::int64_t>((k + static_cast<std::size_t>(i)) % 20);
        r.corral->push_back(std::move(c));
    }
    IsarService isar = puertosPantallas().isar();
    return esperarTarea(isar.guardarRegistroDeCampoLocal(r));
}

void BM_Rumia200CorralesPrimerCuadro(benchmark::State& estado) { primerCuadro<pantalla_rumia>(estado, &rumiaDe200Corrales); }
BENCHMARK(BM_Rumia200CorralesPrimerCuadro)->Unit(benchmark::kMillisecond);

void BM_Rumia200CorralesPulsacion(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    auto p = std::make_unique<pantalla_rumia>(rumiaDe200Corrales());
    pantalla_rumia* pantalla = p.get();
    e.marco()->abrirEncima(std::move(p));
    QCoreApplication::sendPostedEvents();
    pantalla->verCorral(0);
    // Pen 0 starts with both siRumia and noRumia at 0, and each iteration presses the same button
    // again.
    QToolButton* mas = pantalla->contador(0, true)->findChildren<QToolButton*>().at(1);
    benchmark::DoNotOptimize(e.ventana->ventana->grab());
    for (auto _ : estado) {
        mas->click();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
    }
}
BENCHMARK(BM_Rumia200CorralesPulsacion)->Unit(benchmark::kMillisecond);

void BM_SeparadorPrimerCuadro(benchmark::State& estado) { primerCuadro<pantalla_separadorDeParticulas3>(estado, &separador); }
BENCHMARK(BM_SeparadorPrimerCuadro)->Unit(benchmark::kMillisecond);

void BM_SeparadorEdicionDePeso(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    using Registro = RegistroMallasDe<SeparadorDeParticulas3, 3>;
    auto registro = std::make_unique<Registro>(
        separador(), Registro::Pesos{&SeparadorDeParticulas3::mallaAlta, &SeparadorDeParticulas3::mallaMedia,
                                     &SeparadorDeParticulas3::mallaBaja});
    // Ownership passes from here to the screen and then to the frame; both plain pointers rely on
    // the screen staying open through the loop.
    Registro* r = registro.get();
    auto p = std::make_unique<PantallaMallas>(tablaSeparador3(), std::move(registro));
    PantallaMallas* pantalla = p.get();
    e.marco()->abrirEncima(std::move(p));
    QCoreApplication::sendPostedEvents();
    benchmark::DoNotOptimize(e.ventana->ventana->grab());
    // Between a desired and an undesired share: the texts, verdicts and colours all change.
    bool alto = false;
    for (auto _ : estado) {
        // Flipped before use, so the first edit already moves the stored 10 to 30. With 45 and 45
        // in the others, the share goes from 10 of 100 to 30 of 120, that is from 10% to 25%.
        alto = !alto;
        r->fijarPeso(0, alto ? 30.0 : 10.0);
        // The weight was set on the record, not through the screen, so the screen has to be told
        // to show it before the grab.
        pantalla->mostrar();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
    }
}
BENCHMARK(BM_SeparadorEdicionDePeso)->Unit(benchmark::kMillisecond);

}  // namespace


