// The end of a job on another thread, awaited by a coroutine: the coroutine goes on on its
// own thread, with the job's failure raised again, whether the job ends after the coroutine
// suspended or before it waited at all; while it waits, its thread's register holds it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "apoyo/EsperarTarea.h"
#include "servicios/herraminetas/EsperaDeOtroHilo.h"

using ralvenix::EsperaDeOtroHilo;

namespace {

// When the job ends.
enum class Momento { otroHiloTrasEsperar, mismoHiloAntesDeEsperar };

// Ends a job through `terminar` as `momento` says, awaits its end, and notes on which thread
// the coroutine went on.
QCoro::Task<> esperarFin(Momento momento, std::function<void(const EsperaDeOtroHilo::Aviso&)> terminar,
                         QThread*& siguioEn) {
    EsperaDeOtroHilo espera;
    std::thread trabajador;
    if (momento == Momento::mismoHiloAntesDeEsperar)
        terminar(espera.aviso());
    else
        trabajador = std::thread([aviso = espera.aviso(), terminar] {
            QThread::msleep(20);  // the coroutine has suspended by then
            terminar(aviso);
        });
    struct Unir {
        std::thread& t;
        ~Unir() {
            if (t.joinable()) t.join();
        }
    } unir{trabajador};
    co_await espera;
    siguioEn = QThread::currentThread();
}

}  // namespace

TEST(EsperaDeOtroHilo, ElQueEsperaSigueEnSuHiloConElFalloDelTrabajo) {
    for (const Momento momento : {Momento::otroHiloTrasEsperar, Momento::mismoHiloAntesDeEsperar}) {
        SCOPED_TRACE(momento == Momento::otroHiloTrasEsperar ? "another thread, after the wait" : "before the wait");
        QThread* siguioEn = nullptr;
        EXPECT_NO_THROW(esperarTarea(esperarFin(
            momento, [](const EsperaDeOtroHilo::Aviso& a) { a.terminar(); }, siguioEn)));
        EXPECT_EQ(siguioEn, QThread::currentThread());

        siguioEn = nullptr;
        const auto fallar = [](const EsperaDeOtroHilo::Aviso& a) {
            a.terminar(std::make_exception_ptr(std::runtime_error("disco lleno")));
        };
        try {
            esperarTarea(esperarFin(momento, fallar, siguioEn));
            ADD_FAILURE() << "the failure was not raised";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "disco lleno");
        }
        EXPECT_EQ(siguioEn, nullptr);
        EXPECT_EQ(EsperaDeOtroHilo::retenidasEnEsteHilo(), 0u);
    }
}

// A job that ends while its thread's loop does not run (a screen closed, a test ended) leaves
// the coroutine held, not lost: it goes on, and is let go, when the loop runs again.
TEST(EsperaDeOtroHilo, UnaEsperaQueSuBucleNoAtiendeSigueRetenidaHastaQueElBucleVuelva) {
    const std::size_t antes = EsperaDeOtroHilo::retenidasEnEsteHilo();
    bool siguio = false;
    std::promise<void> suspendida;
    std::thread trabajador;
    auto esperar = [&]() -> QCoro::Task<> {
        EsperaDeOtroHilo espera;
        trabajador = std::thread([aviso = espera.aviso(), suspendida = suspendida.get_future()] {
            suspendida.wait();
            aviso.terminar();
        });
        co_await espera;
        siguio = true;
    };
    (void)esperar();  // nobody waits for the task: its coroutine frees itself when it ends
    suspendida.set_value();
    trabajador.join();
    EXPECT_FALSE(siguio);
    EXPECT_EQ(EsperaDeOtroHilo::retenidasEnEsteHilo(), antes + 1);

    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(siguio);
    EXPECT_EQ(EsperaDeOtroHilo::retenidasEnEsteHilo(), antes);
}
