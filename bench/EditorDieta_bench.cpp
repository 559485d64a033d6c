// The diet editor's speed on the 40-line diet (offscreen, 1280 × 720, the local store in a
// temporary folder): opening it through the opening function until the first complete
// paint; and, from the user's action to the end of the repaint of balance, ration
// information, economics and rows: a kg typed into a line's amount dialog and Enter, the
// basis switch, the row-form switch, "Información"/"Restricciones", and a resize across the
// 1060 breakpoint. One frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QTest>

#include "DietaGrande.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AlimentosDialog.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BuscadorAlimentosPorNutriente.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogPruebasNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/herraminetas/Asincronia.h"
#include "apoyo/AplicacionBench.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// The 40-line diet stored: its feeds (with the concentrates' ingredients), its requirement
// set and the diet itself.
ModeloDieta sembrarDietaGrande(EntornoPantallas& e) {
    bench::DietaGrande g = bench::dietaGrande();
    std::vector<ModeloAlimentoBase> alimentos;
    for (const auto& a : g.alimentos) {
        alimentos.push_back(a->alimento);
        for (const auto& i : a->ingredientesConcentrado) alimentos.push_back(i);
    }
    g.requerimiento.uid = "req-grande";
    IsarService isar(*e.apertura);
    esperarTarea(isar.actualizarAlimentosYReq(alimentos, {g.requerimiento}));
    g.dieta.uid = "dieta-grande";
    g.dieta.uidRequerimiento = g.requerimiento.uid;
    esperarTarea(isar.guardarModeloDieta(g.dieta));
    return g.dieta;
}

NuevaPantallaDieta* abrirEditor(EntornoPantallas& e, const ModeloDieta& d) {
    NuevaPantallaDieta* p = esperarTarea(abrirNuevaPantallaDieta(e.marco(), d));
    if (!QTest::qWaitFor([p] { return p->cargaTerminada(); }, 10000)) std::abort();
    return p;
}

// Handles what the action left queued (the gathered redraw), then paints the window. Never
// inlined, so that a profiler can cut a run at its calls.
[[gnu::noipa]] void terminarYPintar(QWidget* ventana) {
    QApplication::processEvents();
    benchmark::DoNotOptimize(ventana->grab());
}

// The same before the measured runs (the first complete paint), kept apart so that a profile
// cut at terminarYPintar holds the runs only.
[[gnu::noipa]] void pintarAntesDeMedir(QWidget* ventana) {
    QApplication::processEvents();
    benchmark::DoNotOptimize(ventana->grab());
}

void BM_EditorDietaAbrir(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    const ModeloDieta d = sembrarDietaGrande(e);
    for (auto _ : estado) {
        NuevaPantallaDieta* p = abrirEditor(e, d);
        terminarYPintar(e.ventana->ventana.get());
        estado.PauseTiming();
        cerrarPantalla(p);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_EditorDietaAbrir)->Unit(benchmark::kMillisecond);

void BM_EditorDietaCantidadConEnter(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    NuevaPantallaDieta* p = abrirEditor(e, sembrarDietaGrande(e));
    QWidget* ventana = e.ventana->ventana.get();
    pintarAntesDeMedir(ventana);
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarSinEsperar(p->cambiarKgAlimento(p->filas().at(5)->entrada()));
        QApplication::processEvents();
        QLineEdit* campo = hijosDeTipo<CampoTexto>(dialogoSuperior(e.marco())).front()->edicion();
        campo->selectAll();
        QTest::keyClicks(campo, QString::number(2 + (++i % 5)));
        estado.ResumeTiming();
        QTest::keyClick(campo, Qt::Key_Return);
        terminarYPintar(ventana);
    }
}
BENCHMARK(BM_EditorDietaCantidadConEnter)->Unit(benchmark::kMillisecond);

void conAccion(benchmark::State& estado, const std::function<void(NuevaPantallaDieta&, QWidget&, bool)>& accion) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    NuevaPantallaDieta* p = abrirEditor(e, sembrarDietaGrande(e));
    QWidget* ventana = e.ventana->ventana.get();
    pintarAntesDeMedir(ventana);
    bool par = false;
    for (auto _ : estado) {
        par = !par;
        accion(*p, *ventana, par);
        terminarYPintar(ventana);
    }
}

void BM_EditorDietaBase(benchmark::State& estado) {
    conAccion(estado, [](NuevaPantallaDieta& p, QWidget&, bool par) { p.fijarAjusteBS(par); });
}
void BM_EditorDietaFormaFilas(benchmark::State& estado) {
    conAccion(estado, [](NuevaPantallaDieta& p, QWidget&, bool) { p.alternarVistaCompacta(); });
}
void BM_EditorDietaInformacionRestricciones(benchmark::State& estado) {
    conAccion(estado, [](NuevaPantallaDieta& p, QWidget&, bool par) { p.fijarPagina(par ? 1 : 0); });
}
void BM_EditorDietaCambioDeAncho(benchmark::State& estado) {
    conAccion(estado, [](NuevaPantallaDieta&, QWidget& v, bool par) { v.resize(par ? 1000 : 1280, 720); });
}
BENCHMARK(BM_EditorDietaBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDietaFormaFilas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDietaInformacionRestricciones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDietaCambioDeAncho)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Optimisation, feed pickers and nutrient tests ----
// The pickers over 5,000 local feeds: opening until the whole list is shown and painted
// (target 250 ms), and one keystroke or filter change filtered, ordered and repainted
// (16 ms). "Aplicar prueba" of the tests panel on the 40-line diet until the editor behind
// is repainted (16 ms). "Optimizar" with the in-process optimiser on that diet: each
// iteration is "Aceptar" until the new amounts are painted (100 ms); the counters give the
// time until the busy layer was painted (16 ms) and the longest turn of the UI thread
// during the solve (16 ms).

namespace {

void sembrarCincoMilAlimentos(EntornoPantallas& e) {
    std::vector<ModeloAlimentoBase> alimentos;
    for (int i = 0; i < 5000; ++i) {
        ModeloAlimentoBase a = bench::alimentoCompleto("f" + std::to_string(i), i);
        a.nombre = (i % 2 ? "Alimento " : "alimento ") + std::to_string((i * 7919) % 5000);
        a.tipos = {i % 3 ? "forrajes" : "energeticos"};
        alimentos.push_back(std::move(a));
    }
    esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq(alimentos, {}));
}

// The editor on the 40-line diet with 5,000 more local feeds, and the picker links filled.
struct EditorConSelectores {
    // First: the environment waits on the event loop while it is built.
    QApplication& app = bench::aplicacionGrafica();
    EntornoPantallas e;
    NuevaPantallaDieta* p = nullptr;
    EditorConSelectores() {
        sembrarCincoMilAlimentos(e);
        p = abrirEditor(e, sembrarDietaGrande(e));
        pintarAntesDeMedir(e.ventana->ventana.get());
    }
    QWidget* ventana() const { return e.ventana->ventana.get(); }
    DialogoEnVentana* dialogo() const { return dialogoSuperior(e.marco()); }
};

template <class D>
void abrirSelectorHastaLista(benchmark::State& estado, const std::function<void(QWidget*, EnlacesEditorDieta::Proveedor)>& abrir,
                             const std::function<int(D&)>& filas) {
    EditorConSelectores s;
    for (auto _ : estado) {
        abrir(s.p, s.p->proveedor());
        D* d = dynamic_cast<D*>(s.dialogo());
        if (!d || !QTest::qWaitFor([&] {
                QApplication::processEvents();
                return filas(*d) >= 5000;
            }, 10000))
            std::abort();
        terminarYPintar(s.ventana());
        estado.PauseTiming();
        d->cerrarSinValor();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}

void BM_SelectorListaAbrir(benchmark::State& estado) {
    abrirSelectorHastaLista<editorDieta::AlimentosDialog>(estado, EnlacesEditorDieta::delPrograma().agregarAlimento,
                                                          [](auto& d) { return d.filasMostradas(); });
}
void BM_BuscadorNutrienteAbrir(benchmark::State& estado) {
    abrirSelectorHastaLista<editorDieta::BuscadorAlimentosPorNutriente>(
        estado, EnlacesEditorDieta::delPrograma().buscarPorNutriente, [](auto& d) { return d.cargando() ? 0 : d.filasMostradas(); });
}
BENCHMARK(BM_SelectorListaAbrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscadorNutrienteAbrir)->Unit(benchmark::kMillisecond);

// One measured step of each picker benchmark (the action and the repaint), never inlined, so
// that a profiler can count a run's steps alone, without the setup.
[[gnu::noipa]] void pasoTecla(QLineEdit* campo, bool par, QWidget* ventana) {
    if (par)
        QTest::keyClick(campo, Qt::Key_7);
    else
        QTest::keyClick(campo, Qt::Key_Backspace);
    terminarYPintar(ventana);
}
[[gnu::noipa]] void pasoFiltro(editorDieta::BuscadorAlimentosPorNutriente* d, QLineEdit* nombre, int paso, QWidget* ventana) {
    switch (paso) {
        case 0: d->elegirNutriente(202); break;  // ordered by content
        case 1: QTest::keyClick(nombre, Qt::Key_1); break;
        case 2: QTest::keyClick(nombre, Qt::Key_Backspace); break;
        case 3: d->elegirNutriente(std::nullopt); break;
    }
    terminarYPintar(ventana);
}

void BM_SelectorListaTecla(benchmark::State& estado) {
    EditorConSelectores s;
    s.p->enlaces().agregarAlimento(s.p, s.p->proveedor());
    auto* d = dynamic_cast<editorDieta::AlimentosDialog*>(s.dialogo());
    if (!QTest::qWaitFor([&] { return d->filasMostradas() >= 5000; }, 10000)) std::abort();
    QLineEdit* campo = d->campo()->edicion();
    bool par = false;
    for (auto _ : estado) {
        par = !par;
        pasoTecla(campo, par, s.ventana());
    }
}
BENCHMARK(BM_SelectorListaTecla)->Unit(benchmark::kMillisecond);

void BM_BuscadorNutrienteCambioFiltro(benchmark::State& estado) {
    EditorConSelectores s;
    s.p->enlaces().buscarPorNutriente(s.p, s.p->proveedor());
    auto* d = dynamic_cast<editorDieta::BuscadorAlimentosPorNutriente*>(s.dialogo());
    if (!QTest::qWaitFor([&] { return !d->cargando(); }, 10000)) std::abort();
    QLineEdit* nombre = d->campoNombre()->edicion();
    int paso = 0;
    for (auto _ : estado) pasoFiltro(d, nombre, paso++ % 4, s.ventana());
}
BENCHMARK(BM_BuscadorNutrienteCambioFiltro)->Unit(benchmark::kMillisecond);

void BM_PruebaNutrienteAplicar(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    e.sistema().userConfig.tipoUsuario = "superAdmin";
    NuevaPantallaDieta* p = abrirEditor(e, sembrarDietaGrande(e));
    QWidget* ventana = e.ventana->ventana.get();
    p->enlaces().pruebasNutrientes(p, p->proveedor());
    if (!QTest::qWaitFor([&] { return dynamic_cast<editorDieta::DialogPruebasNutrientes*>(dialogoSuperior(e.marco())); }))
        std::abort();
    auto* panel = dynamic_cast<editorDieta::DialogPruebasNutrientes*>(dialogoSuperior(e.marco()));
    pintarAntesDeMedir(ventana);
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarSinEsperar(panel->editarNutriente(202));
        QApplication::processEvents();
        DialogoEnVentana* valor = dialogoSuperior(e.marco());
        QLineEdit* campo = hijosDeTipo<CampoTexto>(valor).front()->edicion();
        campo->selectAll();
        QTest::keyClicks(campo, QString::number(10 + (++i % 5)) + QStringLiteral(",5"));
        estado.ResumeTiming();
        botonCon(valor, QStringLiteral("Aplicar prueba"))->click();
        terminarYPintar(ventana);
    }
}
BENCHMARK(BM_PruebaNutrienteAplicar)->Unit(benchmark::kMillisecond);

void BM_OptimizarEnProceso(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    NuevaPantallaDieta* p = abrirEditor(e, sembrarDietaGrande(e));
    p->proveedor()->usarServicioSolver(ServicioSolver::enProceso(std::chrono::seconds(30)));
    QWidget* ventana = e.ventana->ventana.get();
    pintarAntesDeMedir(ventana);
    double capaMax = 0, pausaMax = 0;
    using Reloj = std::chrono::steady_clock;
    const auto ms = [](Reloj::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarSinEsperar(p->optimizar());
        QApplication::processEvents();
        DialogoEnVentana* d = dialogoSuperior(e.marco());
        QLineEdit* campo = hijosDeTipo<CampoTexto>(d).front()->edicion();
        campo->selectAll();
        QTest::keyClicks(campo, QStringLiteral("25"));
        QAbstractButton* aceptar = botonCon(d, QStringLiteral("Aceptar"));
        estado.ResumeTiming();
        const auto inicio = Reloj::now();
        aceptar->click();
        terminarYPintar(ventana);  // the busy layer
        capaMax = std::max(capaMax, ms(Reloj::now() - inicio));
        while (p->cargando()) {
            const auto vuelta = Reloj::now();
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            pausaMax = std::max(pausaMax, ms(Reloj::now() - vuelta));
        }
        terminarYPintar(ventana);  // the new amounts
        if (p->proveedor()->mensajeError) std::abort();
    }
    estado.counters["capaOcupada_ms"] = capaMax;
    estado.counters["pausaMaxUI_ms"] = pausaMax;
}
BENCHMARK(BM_OptimizarEnProceso)->Unit(benchmark::kMillisecond);

}  // namespace
