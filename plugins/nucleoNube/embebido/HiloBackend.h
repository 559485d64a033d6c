#pragma once
// The embedded backend's own thread: its SQLite work runs there one job at a time, as a
// server would serve requests, and each awaiting caller resumes on its own thread.
// Owned by the object whose jobs it runs, declared after what the jobs use (so destroyed
// first: destruction waits for the queued jobs). ejecutar() and enviar() may be called
// from any thread; ejecutar() from a thread with an event loop, where the caller resumes.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace ralvenix::plugins::embebido {

class HiloBackend {
public:
    explicit HiloBackend(int hilos = 1) {
        hilo_.setMaxThreadCount(hilos);
        hilo_.setExpiryTimeout(-1);
    }
    ~HiloBackend() { hilo_.waitForDone(); }

    // Runs `trabajo` on the backend thread; an exception it raises is raised again here.
    // Callers inside a coroutine pass a named lambda (std::move(trabajo)), never a
    // temporary one: GCC 12 relocates a closure temporary of a co_await expression
    // bytewise, which breaks the texts it captures.
    template <class F>
    auto ejecutar(F&& trabajo) -> QCoro::Task<std::invoke_result_t<std::decay_t<F>&>> {
        using T = std::invoke_result_t<std::decay_t<F>&>;
        auto promesa = std::make_shared<QPromise<std::shared_ptr<Resultado<T>>>>();
        QFuture<std::shared_ptr<Resultado<T>>> futuro = promesa->future();
        promesa->start();
        ++encolados_;
        hilo_.start(std::function<void()>([promesa, trabajo = std::decay_t<F>(std::forward<F>(trabajo))]() mutable {
            auto r = std::make_shared<Resultado<T>>();
            try {
                if constexpr (std::is_void_v<T>)
                    trabajo();
                else
                    r->valor.emplace(trabajo());
            } catch (...) {
                r->error = std::current_exception();
            }
            promesa->addResult(r);
            promesa->finish();
        }));
        return esperarResultado<T>(std::move(futuro));
    }

    // Queues `trabajo` without waiting for it; returns encolados() as it leaves it.
    std::uint64_t enviar(std::function<void()> trabajo) {
        const std::uint64_t turno = ++encolados_;
        hilo_.start(std::move(trabajo));
        return turno;
    }
    // How many jobs were queued so far.
    std::uint64_t encolados() const { return encolados_.load(); }

private:
    template <class T>
    struct Resultado {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> valor{};
        std::exception_ptr error;
    };

    template <class T>
    static QCoro::Task<T> esperarResultado(QFuture<std::shared_ptr<Resultado<T>>> futuro) {
        std::shared_ptr<Resultado<T>> r = co_await futuro;
        if (r->error) std::rethrow_exception(r->error);
        if constexpr (!std::is_void_v<T>) co_return std::move(*r->valor);
    }

    std::atomic<std::uint64_t> encolados_{0};
    QThreadPool hilo_;
};

}  // namespace ralvenix::plugins::embebido
