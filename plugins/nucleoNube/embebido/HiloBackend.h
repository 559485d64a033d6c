#pragma once
// The embedded backend's own thread: its SQLite work runs there one job at a time, as a
// server would serve requests, and each awaiting caller resumes on its own thread.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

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
    template <class F>
    auto ejecutar(F trabajo) -> QCoro::Task<std::invoke_result_t<F>> {
        using T = std::invoke_result_t<F>;
        struct Resultado {
            std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> valor{};
            std::exception_ptr error;
        };
        auto promesa = std::make_shared<QPromise<std::shared_ptr<Resultado>>>();
        QFuture<std::shared_ptr<Resultado>> futuro = promesa->future();
        promesa->start();
        hilo_.start([promesa, trabajo = std::move(trabajo)]() mutable {
            auto r = std::make_shared<Resultado>();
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
        });
        std::shared_ptr<Resultado> r = co_await futuro;
        if (r->error) std::rethrow_exception(r->error);
        if constexpr (!std::is_void_v<T>) co_return std::move(*r->valor);
    }

    // Queues `trabajo` without waiting for it.
    void enviar(std::function<void()> trabajo) { hilo_.start(std::move(trabajo)); }

private:
    QThreadPool hilo_;
};

}  // namespace ralvenix::plugins::embebido
