#pragma once
// The end of a job that runs on another thread, awaited by a coroutine that goes on on its
// own thread. The coroutine makes an EsperaDeOtroHilo, hands its aviso() to the job and
// co_awaits it; the job calls terminar() once, with its failure or none.
//
// The coroutine resumes through one queued call on its own thread's event loop, posted by
// the job as it ends: no watcher object, no progress events, no second turn of the loop. An
// end announced before the coroutine waits is taken without suspending.
//
// Ownership: while a coroutine waits, its wait (and through it the coroutine's frame) is
// held by the register of waits of the coroutine's thread, which resumes it when the job's
// call arrives. The registers are kept for the whole process: a wait whose call never runs
// (the thread's event loop had stopped, as when a program or a test ends with a job still
// under way) stays held there to the end, neither resumed nor freed after its loop stopped.
//
// Threads: an EsperaDeOtroHilo is awaited once, on a thread with an event loop. Its Aviso may
// be copied to and used on any thread, once.

#include <QObject>

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace ralvenix {

namespace detalle {

class EsperasDelHilo;

struct EstadoEspera {
    std::mutex mutex;  // guards the four below
    bool terminado = false;
    std::exception_ptr fallo;
    std::coroutine_handle<> esperando;   // set once the coroutine has suspended
    EsperasDelHilo* registro = nullptr;  // of the waiting coroutine's thread, once suspended
};

// The waits suspended on one thread, and the object their resumptions are queued to. One
// per thread that waits, made on its first wait and never destroyed.
class EsperasDelHilo : public QObject {
public:
    static EsperasDelHilo& delHiloActual();

    // On the register's thread, as a coroutine suspends.
    void retener(std::shared_ptr<EstadoEspera> estado) { retenidas_.push_back(std::move(estado)); }
    // From any thread: resumes the held wait `estado` on the register's thread.
    void reanudarLuego(const EstadoEspera* estado);
    // The waits held, on the register's thread.
    std::size_t retenidas() const { return retenidas_.size(); }

private:
    EsperasDelHilo() = default;
    void reanudar(const EstadoEspera* estado);

    std::vector<std::shared_ptr<EstadoEspera>> retenidas_;  // used on the register's thread only
};

}  // namespace detalle

class EsperaDeOtroHilo {
public:
    class Aviso {
    public:
        // The job's end: `fallo` is raised again in the waiting coroutine.
        void terminar(std::exception_ptr fallo = nullptr) const;

    private:
        friend class EsperaDeOtroHilo;
        explicit Aviso(std::shared_ptr<detalle::EstadoEspera> estado) : estado_(std::move(estado)) {}
        std::shared_ptr<detalle::EstadoEspera> estado_;
    };

    EsperaDeOtroHilo() : estado_(std::make_shared<detalle::EstadoEspera>()) {}

    Aviso aviso() const { return Aviso(estado_); }

    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<> esperando);
    // Raises the job's failure again.
    void await_resume() const;

    // The waits suspended on the calling thread and not yet resumed.
    static std::size_t retenidasEnEsteHilo() { return detalle::EsperasDelHilo::delHiloActual().retenidas(); }

private:
    std::shared_ptr<detalle::EstadoEspera> estado_;
};

}  // namespace ralvenix
