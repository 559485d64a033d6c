// The screens' speed at 1280 x 720 (offscreen): a frame of the sign-in background, the
// sign-in screen and the menu shell built and first painted, a theme switch of the shell
// restyled and repainted, and the UI thread's longest pause while the update panel applies
// 5,000 pending feeds (counter pausaMaximaMs; its busy indicator turns on that thread);
// the settings page built and painted at each "Config" selection, and the UI thread's
// longest pause while the backups screen restores a backup of 200 producers (10 classic
// diets of 20 lines and 20 farm records each), from its confirmation's "Aceptar" until the
// screen has closed (the time column is the restore's total time).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/PantallaActualizarDatos.h"
#include "UI/Entradas/CampoTexto.h"
#include <QLineEdit>
#include <QTest>
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/cuenta/FondoCirculos.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "pantallas/screenCopiasDeSeguridad.h"
#include "apoyo/AplicacionBench.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// The UI thread's longest pause while it runs: a 5 ms timer notes the gaps between its ticks.
class MedidorPausas {
public:
    MedidorPausas() {
        pulso_.setInterval(5);
        QObject::connect(&pulso_, &QTimer::timeout, [this] {
            pausa_ = std::max(pausa_, reloj_.elapsed() - ultimo_);
            ultimo_ = reloj_.elapsed();
        });
    }
    void empezar() {
        reloj_.start();
        ultimo_ = 0;
        pulso_.start();
    }
    // The pause since the last tick counts too: work that ends the operation without
    // yielding would otherwise go unseen.
    qint64 terminar() {
        pulso_.stop();
        pausa_ = std::max(pausa_, reloj_.elapsed() - ultimo_);
        return pausa_;
    }

private:
    QElapsedTimer reloj_;
    QTimer pulso_;
    qint64 ultimo_ = 0, pausa_ = 0;
};

void BM_FondoInicioSesionCuadro(benchmark::State& estado) {
    bench::aplicacionGrafica();
    QImage imagen(1280, 720, QImage::Format_ARGB32_Premultiplied);
    qreal t = 0;
    for (auto _ : estado) {
        imagen.fill(Qt::white);
        QPainter p(&imagen);
        FondoCirculos::pintar(p, imagen.size(), t, 1.0 - t);
        t = t >= 1.0 ? 0.0 : t + 0.01;
    }
}
BENCHMARK(BM_FondoInicioSesionCuadro)->Unit(benchmark::kMillisecond);

// For comparison: the whole sign-in screen repainted at an animation tick (the form over
// the moving circles).
void BM_InicioSesionCuadroCompleto(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    auto p = std::make_unique<pantalla_inicarSesion>();
    QWidget* w = p.get();
    e.marco()->reemplazarPila(std::move(p));
    VentanaPrueba::procesar();
    for (auto _ : estado) benchmark::DoNotOptimize(w->grab());
}
BENCHMARK(BM_InicioSesionCuadroCompleto)->Unit(benchmark::kMillisecond);

template <class Pantalla>
void construirYPintar(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    for (auto _ : estado) {
        auto p = std::make_unique<Pantalla>();
        QWidget* w = p.get();
        e.marco()->reemplazarPila(std::move(p));
        QCoreApplication::sendPostedEvents();  // the layout and polish requests of the first show
        benchmark::DoNotOptimize(w->grab());
        estado.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}

void BM_InicioSesionConstruirYPintar(benchmark::State& estado) { construirYPintar<pantalla_inicarSesion>(estado); }
void BM_MenuConstruirYPintar(benchmark::State& estado) { construirYPintar<menuScreen>(estado); }
BENCHMARK(BM_InicioSesionConstruirYPintar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuConstruirYPintar)->Unit(benchmark::kMillisecond);

void BM_MenuCambioDeTema(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    e.marco()->abrirEncima(std::make_unique<menuScreen>());
    QWidget* ventana = e.ventana->ventana.get();
    benchmark::DoNotOptimize(ventana->grab());
    bool oscuro = false;
    for (auto _ : estado) {
        oscuro = !oscuro;
        e.sistema().set_theme_bool(oscuro);
        QCoreApplication::sendPostedEvents();  // the restyle's layout and polish requests
        benchmark::DoNotOptimize(ventana->grab());
    }
}
BENCHMARK(BM_MenuCambioDeTema)->Unit(benchmark::kMillisecond);

void BM_Actualizar5000Alimentos(benchmark::State& estado) {
    bench::aplicacionGrafica();
    double peor = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto e = std::make_unique<EntornoPantallas>();
        e->sistema().alimentosPendientes.resize(5000);
        for (std::size_t i = 0; i < 5000; ++i) {
            e->sistema().alimentosPendientes[i].uid = "a" + std::to_string(i);
            e->sistema().alimentosPendientes[i].nombre = "Alimento " + std::to_string(i);
        }
        auto m = std::make_unique<menuScreen>();
        menuScreen* menu = m.get();
        e->marco()->abrirEncima(std::move(m));
        MedidorPausas medidor;
        estado.ResumeTiming();
        medidor.empezar();
        esperarTarea(menu->panelActualizacion()->actualizar());
        peor = std::max(peor, static_cast<double>(medidor.terminar()));
        estado.PauseTiming();
        e.reset();
        estado.ResumeTiming();
    }
    estado.counters["pausaMaximaMs"] = peor;
}
BENCHMARK(BM_Actualizar5000Alimentos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConfiguracionConstruirYPintar(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    auto m = std::make_unique<menuScreen>();
    menuScreen* menu = m.get();
    e.marco()->abrirEncima(std::move(m));
    QWidget* ventana = e.ventana->ventana.get();
    for (auto _ : estado) {
        menu->elegirPagina(3);
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(ventana->grab());
        estado.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ConfiguracionConstruirYPintar)->Unit(benchmark::kMillisecond);

// 200 producers, each with 10 classic diets of 20 lines and 20 farm records.
Mapa copiaGrande() {
    copiaSeguridad::DatosLocales datos;
    for (int p = 0; p < 200; ++p) {
        copiaSeguridad::ProductorConSusDatos pd;
        pd.productor.nombre = "Productor " + std::to_string(p);
        pd.productor.uid = "p" + std::to_string(p);
        for (int d = 0; d < 10; ++d) {
            UserDieta dieta;
            dieta.nombre = "Dieta " + std::to_string(d);
            dieta.fechaMod = FechaHora::local(2024, 3, 5, 10, 30);
            std::vector<AlimentosDietas> lineas(20);
            for (int l = 0; l < 20; ++l) {
                lineas[static_cast<std::size_t>(l)].nombre = "Alimento " + std::to_string(l);
                lineas[static_cast<std::size_t>(l)].BH_kg = 1 + l;
            }
            RequerimentsDietas req(kIdAutomatico);
            req.nombre = "Vacas";
            pd.dietas.push_back(CopiaUserDieta::toCopyFirestore(dieta, lineas, req));
        }
        for (int r = 0; r < 20; ++r) {
            Rumia rumia;
            rumia.uid = "r" + std::to_string(p) + "-" + std::to_string(r);
            rumia.uidProductor = *pd.productor.uid;
            rumia.fecha = FechaHora::local(2025, 1, 1 + r % 28);
            pd.registros.rumia.push_back(rumia);
        }
        datos.productores.push_back(std::move(pd));
    }
    return copiaSeguridad::documento(datos, FechaHora::ahoraUtc());
}

// Runs the event loop until `hecho` holds, looking every millisecond.
void procesarHasta(const std::function<bool()>& hecho) {
    QEventLoop bucle;
    QTimer mirar;
    mirar.setInterval(1);
    QObject::connect(&mirar, &QTimer::timeout, &bucle, [&] {
        if (hecho()) bucle.quit();
    });
    mirar.start();
    if (!hecho()) bucle.exec();
}

void BM_RestaurarCopiaGrande(benchmark::State& estado) {
    bench::aplicacionGrafica();
    plugins::InstantaneaDocumento copia;  // as the live listing hands it to its card
    copia.id = "copiaGrande";
    copia.existe = true;
    copia.datos = copiaGrande();
    double peor = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto e = std::make_unique<EntornoPantallas>();
        e->marco()->abrirEncima(std::make_unique<menuScreen>());
        auto p = std::make_unique<screenCopiasDeSeguridad>();
        QPointer<screenCopiasDeSeguridad> pantalla = p.get();
        e->marco()->abrirEncima(std::move(p));
        pantalla->pedirRestaurar(copia);
        botonCon(dialogoSuperior(e->marco()), QStringLiteral("Copia + (Eliminar)"))->click();
        QAbstractButton* aceptar = botonCon(dialogoSuperior(e->marco()), QStringLiteral("Aceptar"));
        MedidorPausas medidor;
        estado.ResumeTiming();
        medidor.empezar();
        aceptar->click();
        // A success closes the screen; a failure leaves it, no longer busy.
        procesarHasta([&] { return !pantalla || !pantalla->isVisible() || !pantalla->ocupado(); });
        peor = std::max(peor, static_cast<double>(medidor.terminar()));
        estado.PauseTiming();
        const bool hecho = !pantalla || !pantalla->isVisible();
        e.reset();
        estado.ResumeTiming();
        if (!hecho) estado.SkipWithError("la restauración falló");
    }
    estado.counters["pausaMaximaMs"] = peor;
}
BENCHMARK(BM_RestaurarCopiaGrande)->Unit(benchmark::kMillisecond)->Iterations(2);

// The feed catalogue page with 5,000 feeds of 71 values: built and its busy state painted
// (counter pausaMaximaMs: the UI thread's longest pause until the stored feeds are shown).
std::vector<ModeloAlimentoBase> alimentosDeCatalogo() {
    std::vector<ModeloAlimentoBase> alimentos(5000);
    for (std::size_t i = 0; i < alimentos.size(); ++i) {
        ModeloAlimentoBase& a = alimentos[i];
        a.uid = "c" + std::to_string(i);
        a.nombre = "Alimento del catálogo " + std::to_string(i);
        a.descripcion = "Análisis de laboratorio completo";
        a.tipos = {"forraje", "heno", "pc", "otro"};
        for (std::int64_t id = 0; id < 71; ++id) a.componentesNutricionales.push_back({id, 1.5 * static_cast<double>(id)});
    }
    return alimentos;
}

// The page opened on top and its (possibly empty) store read.
PantallaVistaAlimentos* abrirCatalogoCargado(EntornoPantallas& e) {
    auto p = std::make_unique<PantallaVistaAlimentos>();
    PantallaVistaAlimentos* pagina = p.get();
    e.marco()->abrirEncima(std::move(p));
    // A load that never ends would measure nothing: stop the run instead.
    if (!QTest::qWaitFor([pagina] { return !pagina->ocupado(); }, 60000)) std::abort();
    return pagina;
}

void BM_CatalogoAlimentosCrearYCargar(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    esperarTarea(puertosPantallas().isar().actualizarAlimentosYReq(alimentosDeCatalogo(), {}));
    QWidget* ventana = e.ventana->ventana.get();
    double peor = 0;
    for (auto _ : estado) {
        MedidorPausas medidor;
        medidor.empezar();
        auto p = std::make_unique<PantallaVistaAlimentos>();
        PantallaVistaAlimentos* pagina = p.get();
        e.marco()->abrirEncima(std::move(p));
        benchmark::DoNotOptimize(ventana->grab());
        estado.PauseTiming();
        // Waits as the program does, in the event loop (qWaitFor would sleep between polls).
        while (pagina->ocupado()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        peor = std::max(peor, static_cast<double>(medidor.terminar()));
        cerrarPantalla(pagina);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
    estado.counters["pausaMaximaMs"] = peor;
}
BENCHMARK(BM_CatalogoAlimentosCrearYCargar)->Unit(benchmark::kMillisecond)->Iterations(5);

// The 5,000 read feeds handed to the page and its first screen of cards painted.
void BM_CatalogoAlimentosPrimeraPantalla(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    PantallaVistaAlimentos* pagina = abrirCatalogoCargado(e);
    QWidget* ventana = e.ventana->ventana.get();
    const std::vector<ModeloAlimentoBase> alimentos = alimentosDeCatalogo();
    for (auto _ : estado) {
        estado.PauseTiming();
        std::vector<ModeloAlimentoBase> copia = alimentos;
        estado.ResumeTiming();
        pagina->mostrarCargados(std::move(copia));
        benchmark::DoNotOptimize(ventana->grab());
    }
}
BENCHMARK(BM_CatalogoAlimentosPrimeraPantalla)->Unit(benchmark::kMillisecond);

// One keystroke in the search of 5,000 feeds: filtered, laid out and painted.
void BM_CatalogoAlimentosTecla(benchmark::State& estado) {
    bench::aplicacionGrafica();
    EntornoPantallas e;
    PantallaVistaAlimentos* pagina = abrirCatalogoCargado(e);
    pagina->mostrarCargados(alimentosDeCatalogo());
    QWidget* ventana = e.ventana->ventana.get();
    QLineEdit* campo = pagina->campoBusqueda()->edicion();
    bool borrar = false;
    for (auto _ : estado) {
        if (borrar)
            QTest::keyClick(campo, Qt::Key_Backspace);
        else
            QTest::keyClick(campo, Qt::Key_1);
        borrar = !borrar;
        benchmark::DoNotOptimize(ventana->grab());
    }
}
BENCHMARK(BM_CatalogoAlimentosTecla)->Unit(benchmark::kMillisecond);

}  // namespace
