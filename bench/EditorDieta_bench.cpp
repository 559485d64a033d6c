// The diet editor's speed on the 40-line diet (offscreen, 1280 × 720, the local store in a
// temporary folder): opening it through the opening function until the first complete
// paint; and, from the user's action to the end of the repaint of balance, ration
// information, economics and rows: a kg typed into a line's amount dialog and Enter, the
// basis switch, the row-form switch, "Información"/"Restricciones", and a resize across the
// 1060 breakpoint. One frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "DietaGrande.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

QApplication& aplicacionEditor() {
    static int argc = 1;
    static char nombre[] = "EditorDieta_bench";
    static char* argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit it would outlive Qt's own statics and crash the run.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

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

// Handles what the action left queued (the gathered redraw), then paints the window.
void terminarYPintar(QWidget* ventana) {
    QApplication::processEvents();
    benchmark::DoNotOptimize(ventana->grab());
}

void BM_EditorDietaAbrir(benchmark::State& estado) {
    aplicacionEditor();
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
    aplicacionEditor();
    EntornoPantallas e;
    NuevaPantallaDieta* p = abrirEditor(e, sembrarDietaGrande(e));
    QWidget* ventana = e.ventana->ventana.get();
    terminarYPintar(ventana);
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
    aplicacionEditor();
    EntornoPantallas e;
    NuevaPantallaDieta* p = abrirEditor(e, sembrarDietaGrande(e));
    QWidget* ventana = e.ventana->ventana.get();
    terminarYPintar(ventana);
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
