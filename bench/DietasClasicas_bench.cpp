// The classic diet system's speed at 1280 x 720 (offscreen), on a 40-line classic diet:
// the plain calculation (ration, intake, economics); in the legacy editor a raise, a typed
// amount and a slider step to the repainted editor, "Ajustar en BH" (the one-transaction
// store included) to its repaint, and opening the editor from the list (the load
// included); the classic diet list of 1,000 diets to its first paint; the feed picker over
// 5,000 classic feeds to its list shown, and one keystroke of its filter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/AplicacionBench.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/CalculoClasico/ConsumoClasico.h"
#include "modelos/CalculoClasico/EconomiaClasica.h"
#include "modelos/CalculoClasico/RacionClasica.h"
#include "pantallas/NuevasPantallas/PantallaDietasClasicas.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "pantallas/dietaEditv3/PanelLineasClasicas.h"
#include "pantallas/dietaEditv3/sliderWid.h"
#include "servicios/providers/ProviderDieta.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

void esperarEventosClasicos(const std::function<bool()>& listo) {
    while (!listo()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

UserDietaResult dietaDeCuarenta() {
    UserDietaResult d{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    d.dieta.nombre = "Cuarenta";
    d.dieta.tipo = "GE";
    d.dieta.fechaMod = FechaHora::local(2025, 1, 1);
    d.dieta.pesoVivo = 450;
    d.dieta.NumeroAnimales = 100;
    d.dieta.DiasEnFase = 90;
    d.dieta.precioKgVenta = 45;
    for (int i = 0; i < 40; ++i) {
        AlimentosDietas l;
        l.nombre = "Alimento " + std::to_string(i);
        l.BH_kg = 1 + i % 7;
        l.MS = 30 + i % 60;
        l.precioKg = 2 + i % 5;
        l.PC = 8 + i % 30;
        l.FDN = 20 + i % 40;
        d.alimentos.push_back(l);
    }
    return d;
}

void BM_CalculoClasico40Lineas(benchmark::State& estado) {
    UserDietaResult d = dietaDeCuarenta();
    LineasDietaClasica lineas;
    for (const auto& l : d.alimentos) lineas.push_back(std::make_shared<AlimentosDietas>(l));
    for (auto _ : estado) {
        calcularRacionClasica(d.dieta, lineas);
        d.dieta.CMS = cmsDietaClasica(d.dieta);
        benchmark::DoNotOptimize(calcularEconomiaClasica(d.dieta));
    }
}
BENCHMARK(BM_CalculoClasico40Lineas);

// An editor on the 40-line diet, over a list screen (as the list opens it).
struct EditorAbierto {
    EntornoPantallas e;
    std::shared_ptr<ProviderDieta> clasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));
    std::int64_t id = 0;
    DietaEditv3Legacy* editor = nullptr;

    EditorAbierto() {
        puertosPantallas().dietaClasica = clasica;
        id = esperarTarea(puertosPantallas().isar().crearDietaCompleta(dietaDeCuarenta()));
        clasica->idDietaActual = id;
        esperarTarea(clasica->traerDatos());
        auto p = std::make_unique<DietaEditv3Legacy>(clasica);
        editor = p.get();
        e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
    }
    ~EditorAbierto() { esperarTarea(clasica->esperarEscrituras()); }
    void repintar() {
        QCoreApplication::sendPostedEvents();
        editor->repaint();
    }
};

void BM_EditorSubirTarjeta(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EditorAbierto a;
    sliderWid* card = a.editor->lineas()->tarjetas().at(0);
    for (auto _ : estado) {
        card->subir();
        a.repintar();
    }
}
BENCHMARK(BM_EditorSubirTarjeta)->Unit(benchmark::kMillisecond);

void BM_EditorPasoDeslizador(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EditorAbierto a;
    sliderWid* card = a.editor->lineas()->tarjetas().at(0);
    int paso = 0;
    for (auto _ : estado) {
        card->arrastrarA(paso++ % sliderWid::kDivisiones);
        a.repintar();
    }
}
BENCHMARK(BM_EditorPasoDeslizador)->Unit(benchmark::kMillisecond);

void BM_EditorCantidadTecleada(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EditorAbierto a;
    const auto linea = a.clasica->alimentosDieta.at(0);
    int i = 0;
    for (auto _ : estado) {
        a.clasica->fijarCantidadLinea(linea, 5 + (i++ % 10));  // what "Aceptar" hands over
        a.repintar();
    }
}
BENCHMARK(BM_EditorCantidadTecleada)->Unit(benchmark::kMillisecond);

void BM_EditorAjustarBH(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EditorAbierto a;
    int i = 0;
    for (auto _ : estado) {
        esperarTarea(a.clasica->ajustarBH(100 + (i++ % 2)));
        a.repintar();
    }
}
BENCHMARK(BM_EditorAjustarBH)->Unit(benchmark::kMillisecond);

void BM_AbrirEditorDesdeLista(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EditorAbierto a;
    for (auto _ : estado) {
        a.clasica->idDietaActual = a.id;
        esperarTarea(a.clasica->traerDatos());
        auto p = std::make_unique<DietaEditv3Legacy>(a.clasica);
        DietaEditv3Legacy* editor = p.get();
        a.e.marco()->abrirEncima(std::move(p));
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(a.e.ventana->ventana->grab());
        estado.PauseTiming();
        cerrarPantalla(editor);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        esperarTarea(a.clasica->esperarEscrituras());
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirEditorDesdeLista)->Unit(benchmark::kMillisecond);

void BM_ListaMilDietas(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    IsarService isar = puertosPantallas().isar();
    for (int i = 0; i < 1000; ++i) {
        UserDieta d;
        d.nombre = "Dieta " + std::to_string((i * 7919) % 1000);
        d.tipo = i % 2 ? "GL" : "GE";
        d.fechaMod = FechaHora::local(2025, 1, 1);
        esperarTarea(isar.createUserDieta(d));
    }
    for (auto _ : estado) {
        auto p = std::make_unique<PantallaDietasClasicas>();
        PantallaDietasClasicas* pagina = p.get();
        e.marco()->reemplazarPila(std::move(p));
        esperarEventosClasicos([pagina] { return !pagina->cargando(); });
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(e.ventana->ventana->grab());
        estado.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ListaMilDietas)->Unit(benchmark::kMillisecond);

void BM_SelectorCincoMilAlimentos(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EditorAbierto a;
    IsarService isar = puertosPantallas().isar();
    for (int i = 0; i < 5000; ++i) {
        Alimentos al;
        al.nombre = "Alimento " + std::to_string((i * 7919) % 5000);
        esperarTarea(isar.createAlimento(al));
    }
    const bool filtrar = estado.range(0) == 1;
    for (auto _ : estado) {
        estado.PauseTiming();
        if (filtrar) {
            auto d = std::make_unique<AlimentosDialog>(a.clasica, 360);
            AlimentosDialog* picker = d.get();
            mostrarEnVentana(a.editor, std::move(d));
            esperarEventosClasicos([picker] { return !picker->cargando(); });
            estado.ResumeTiming();
            picker->filtro()->setText(QStringLiteral("Alimento 12"));
            QCoreApplication::sendPostedEvents();
            a.e.ventana->ventana->repaint();
            estado.PauseTiming();
            picker->cerrarSinValor();
        } else {
            estado.ResumeTiming();
            auto d = std::make_unique<AlimentosDialog>(a.clasica, 360);
            AlimentosDialog* picker = d.get();
            mostrarEnVentana(a.editor, std::move(d));
            esperarEventosClasicos([picker] { return !picker->cargando(); });
            QCoreApplication::sendPostedEvents();
            a.e.ventana->ventana->repaint();
            estado.PauseTiming();
            picker->cerrarSinValor();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_SelectorCincoMilAlimentos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
