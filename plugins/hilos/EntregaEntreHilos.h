#pragma once
// A result handed from a worker thread to the coroutine that waits for it, which goes on on
// its own thread. The waiting coroutine keeps an EsperaEntrega, hands its entrega() to the
// work, and co_awaits it; the worker calls entregar() or fallar() once.
//
// The coroutine resumes through one queued call on its own thread's event loop, posted by
// the worker as it delivers: no watcher object, no progress events, no second hop. A result
// delivered before the coroutine waits (the work was quick) is taken without suspending.
//
// Threads and ownership: an EsperaEntrega is awaited once, on a thread with an event loop
// (where the coroutine resumes); its Entrega may be copied and moved to any thread, and is
// used once. Both share the result, so either may outlive the other.

#include <QObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace ralvenix::hilos {

namespace detalle {

// Receives the queued calls that resume the coroutines waiting on this thread.
inline QObject& receptorDelHilo() {
    thread_local QObject receptor;
    return receptor;
}

template <class T>
struct EstadoEntrega {
    std::mutex mutex;  // guards the four below
    bool entregado = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> valor{};
    std::exception_ptr error;
    std::coroutine_handle<> esperando;  // set once the coroutine has suspended
    QObject* receptor = nullptr;        // on the waiting coroutine's thread

    // Called on the worker once the result is in place.
    void terminar(std::unique_lock<std::mutex> cerrojo) {
        entregado = true;
        const std::coroutine_handle<> h = esperando;
        QObject* const r = receptor;
        cerrojo.unlock();
        if (!h) return;  // not waiting yet: it takes the result without suspending
        QMetaObject::invokeMethod(r, [h] { h.resume(); }, Qt::QueuedConnection);
    }
};

}  // namespace detalle

template <class T>
class Entrega {
public:
    template <class U = T>
        requires(!std::is_void_v<U>)
    void entregar(U valor) const {
        std::unique_lock cerrojo(estado_->mutex);
        estado_->valor.emplace(std::move(valor));
        estado_->terminar(std::move(cerrojo));
    }
    template <class U = T>
        requires std::is_void_v<U>
    void entregar() const {
        estado_->terminar(std::unique_lock(estado_->mutex));
    }
    void fallar(std::exception_ptr error) const {
        std::unique_lock cerrojo(estado_->mutex);
        estado_->error = std::move(error);
        estado_->terminar(std::move(cerrojo));
    }

private:
    template <class>
    friend class EsperaEntrega;
    explicit Entrega(std::shared_ptr<detalle::EstadoEntrega<T>> estado) : estado_(std::move(estado)) {}
    std::shared_ptr<detalle::EstadoEntrega<T>> estado_;
};

template <class T>
class EsperaEntrega {
public:
    EsperaEntrega() : estado_(std::make_shared<detalle::EstadoEntrega<T>>()) {}

    Entrega<T> entrega() const { return Entrega<T>(estado_); }

    bool await_ready() const {
        std::lock_guard cerrojo(estado_->mutex);
        return estado_->entregado;
    }
    bool await_suspend(std::coroutine_handle<> h) {
        QObject* const receptor = &detalle::receptorDelHilo();
        std::lock_guard cerrojo(estado_->mutex);
        if (estado_->entregado) return false;  // delivered meanwhile: go on at once
        estado_->esperando = h;
        estado_->receptor = receptor;
        return true;
    }
    // The value delivered, or the failure raised again.
    T await_resume() {
        if (estado_->error) std::rethrow_exception(estado_->error);
        if constexpr (!std::is_void_v<T>) return std::move(*estado_->valor);
    }

private:
    std::shared_ptr<detalle::EstadoEntrega<T>> estado_;
};

}  // namespace ralvenix::hilos
