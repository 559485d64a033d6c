// A result handed from a worker thread to the coroutine that waits for it: the coroutine
// goes on on its own thread with the value or the failure, whether the worker delivers
// after the coroutine suspended or before it waited at all.
#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "apoyo/EsperarTarea.h"
#include "hilos/EntregaEntreHilos.h"

using ralvenix::hilos::Entrega;
using ralvenix::hilos::EsperaEntrega;

namespace {

// How the worker gets to deliver.
enum class Momento { otroHiloTrasEsperar, mismoHiloAntesDeEsperar };

// Runs `entregar` with the entrega as `momento` says, awaits it, and notes on which thread
// the coroutine went on.
template <class T>
QCoro::Task<T> esperar(Momento momento, std::function<void(const Entrega<T>&)> entregar, QThread*& siguioEn) {
    EsperaEntrega<T> espera;
    std::thread trabajador;
    if (momento == Momento::mismoHiloAntesDeEsperar)
        entregar(espera.entrega());
    else
        trabajador = std::thread([entrega = espera.entrega(), entregar] {
            QThread::msleep(20);  // the coroutine has suspended by then
            entregar(entrega);
        });
    struct Unir {
        std::thread& t;
        ~Unir() {
            if (t.joinable()) t.join();
        }
    } unir{trabajador};
    if constexpr (std::is_void_v<T>) {
        co_await espera;
        siguioEn = QThread::currentThread();
    } else {
        T valor = co_await espera;
        siguioEn = QThread::currentThread();
        co_return valor;
    }
}

}  // namespace

TEST(EntregaEntreHilos, ElQueEsperaSigueEnSuHiloConElValorOElFallo) {
    for (const Momento momento : {Momento::otroHiloTrasEsperar, Momento::mismoHiloAntesDeEsperar}) {
        SCOPED_TRACE(momento == Momento::otroHiloTrasEsperar ? "another thread, after the wait" : "before the wait");
        QThread* siguioEn = nullptr;
        EXPECT_EQ(esperarTarea(esperar<std::string>(
                      momento, [](const Entrega<std::string>& e) { e.entregar(std::string(1000, 'x')); }, siguioEn)),
                  std::string(1000, 'x'));
        EXPECT_EQ(siguioEn, QThread::currentThread());

        siguioEn = nullptr;
        EXPECT_NO_THROW(esperarTarea(esperar<void>(momento, [](const Entrega<void>& e) { e.entregar(); }, siguioEn)));
        EXPECT_EQ(siguioEn, QThread::currentThread());

        const auto fallar = [](const Entrega<int>& e) {
            e.fallar(std::make_exception_ptr(std::runtime_error("disco lleno")));
        };
        try {
            esperarTarea(esperar<int>(momento, fallar, siguioEn));
            ADD_FAILURE() << "the failure was not raised";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "disco lleno");
        }
    }
}
