// The screens' speed at 1280 x 720 (offscreen): a frame of the sign-in background, the
// sign-in screen and the menu shell built and first painted, a theme switch of the shell
// restyled and repainted, and the UI thread's longest pause while the update panel applies
// 5,000 pending feeds (counter pausaMaximaMs; its busy indicator turns on that thread).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/PantallaActualizarDatos.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/cuenta/FondoCirculos.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "Pantallas_bench";
    static char* argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_FondoInicioSesionCuadro(benchmark::State& estado) {
    aplicacion();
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

template <class Pantalla>
void construirYPintar(benchmark::State& estado) {
    aplicacion();
    EntornoPantallas e;
    for (auto _ : estado) {
        auto p = std::make_unique<Pantalla>();
        QWidget* w = p.get();
        e.marco()->reemplazarPila(std::move(p));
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
    aplicacion();
    EntornoPantallas e;
    e.marco()->abrirEncima(std::make_unique<menuScreen>());
    QWidget* ventana = e.ventana->ventana.get();
    benchmark::DoNotOptimize(ventana->grab());
    bool oscuro = false;
    for (auto _ : estado) {
        oscuro = !oscuro;
        e.sistema().set_theme_bool(oscuro);
        benchmark::DoNotOptimize(ventana->grab());
    }
}
BENCHMARK(BM_MenuCambioDeTema)->Unit(benchmark::kMillisecond);

void BM_Actualizar5000Alimentos(benchmark::State& estado) {
    aplicacion();
    double peor = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        EntornoPantallas e;
        e.sistema().alimentosPendientes.resize(5000);
        for (std::size_t i = 0; i < 5000; ++i) {
            e.sistema().alimentosPendientes[i].uid = "a" + std::to_string(i);
            e.sistema().alimentosPendientes[i].nombre = "Alimento " + std::to_string(i);
        }
        auto m = std::make_unique<menuScreen>();
        menuScreen* menu = m.get();
        e.marco()->abrirEncima(std::move(m));
        QElapsedTimer reloj;
        qint64 ultimo = 0, pausa = 0;
        QTimer pulso;
        pulso.setInterval(5);
        QObject::connect(&pulso, &QTimer::timeout, [&] {
            pausa = std::max(pausa, reloj.elapsed() - ultimo);
            ultimo = reloj.elapsed();
        });
        estado.ResumeTiming();
        reloj.start();
        pulso.start();
        esperarTarea(menu->panelActualizacion()->actualizar());
        pulso.stop();
        peor = std::max(peor, static_cast<double>(pausa));
    }
    estado.counters["pausaMaximaMs"] = peor;
}
BENCHMARK(BM_Actualizar5000Alimentos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
