// The asynchronous pattern every service follows, shown on a small operation: it waits
// for a blocking step run off the UI thread, then starts a follow-up without waiting.
#include "servicios/herraminetas/Asincronia.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include "apoyo/EsperarTarea.h"

#include <stdexcept>
#include <vector>

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;
using namespace std::chrono_literals;

namespace {

struct Bitacora {
    std::vector<std::string> pasos;
    std::vector<std::string> fallos;
};

QCoro::Task<> subirSinEsperar(Bitacora& b, bool falla) {
    co_await esperarDurante(5ms);
    if (falla) throw std::runtime_error("sin conexión");
    b.pasos.push_back("subido");
}

// "Saves the record: writes it first (waits for it), then pushes it to the cloud without
// waiting, and returns."
QCoro::Task<int> guardar(Bitacora& b, bool subidaFalla) {
    QThread* hiloUi = QThread::currentThread();
    int escrito = co_await fueraDelHilo([hiloUi] {
        if (QThread::currentThread() == hiloUi) throw std::logic_error("blocking work on the UI thread");
        return 42;
    });
    EXPECT_EQ(QThread::currentThread(), hiloUi);  // resumed on the UI thread
    b.pasos.push_back("escrito");
    iniciarSinEsperar(subirSinEsperar(b, subidaFalla), [&b](const std::string& m) { b.fallos.push_back(m); });
    b.pasos.push_back("devuelto");
    co_return escrito;
}

void procesarEventosHasta(const std::function<bool()>& listo) {
    for (int i = 0; i < 200 && !listo(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

}  // namespace

TEST(Asincronia, EsperaLoBloqueanteYNoEsperaLoIniciado) {
    Bitacora b;
    EXPECT_EQ(esperarTarea(guardar(b, false)), 42);
    EXPECT_EQ(b.pasos, (std::vector<std::string>{"escrito", "devuelto"}));
    procesarEventosHasta([&] { return b.pasos.size() == 3; });
    EXPECT_EQ(b.pasos.back(), "subido");
    EXPECT_TRUE(b.fallos.empty());
}

TEST(Asincronia, FalloDeLoIniciadoSinEsperarSeInformaYNoTumbaNada) {
    Bitacora b;
    EXPECT_EQ(esperarTarea(guardar(b, true)), 42);
    procesarEventosHasta([&] { return !b.fallos.empty(); });
    EXPECT_EQ(b.fallos, (std::vector<std::string>{"sin conexión"}));
    EXPECT_EQ(b.pasos, (std::vector<std::string>{"escrito", "devuelto"}));
}

TEST(Asincronia, ElErrorDeTrabajoFueraDelHiloLlegaAlQueEspera) {
    auto tarea = []() -> QCoro::Task<std::string> {
        try {
            co_await fueraDelHilo([]() -> int { throw std::runtime_error("disco lleno"); });
        } catch (const std::runtime_error& e) {
            co_return e.what();
        }
        co_return "sin error";
    };
    EXPECT_EQ(esperarTarea(tarea()), "disco lleno");
}
