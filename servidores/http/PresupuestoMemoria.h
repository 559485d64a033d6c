#pragma once
// What the requests of one server may hold in memory at once while they are read and
// answered (their bodies, the values read from them, what solving them takes). Each
// request holds a reservation that grows with what it really holds: its body's bytes as
// they arrive, then its whole worst case once the body is in and about to be read. A step
// that does not fit is refused at once, so the memory requests hold never passes the
// budget however many connections come, and a request whose body does not arrive holds
// next to nothing.
//
// Memory that requests give back returns to the system: the allocator is told to hand
// back its free pages when a large request is answered, and when the last request of a
// burst is.
//
// Thread-safe.

#include <cstddef>
#include <mutex>
#include <utility>

namespace ralvenix::servidores {

class PresupuestoMemoria {
public:
    explicit PresupuestoMemoria(std::size_t total);

    // Bytes held for as long as the object lives; it starts with none.
    class Reserva {
    public:
        explicit Reserva(PresupuestoMemoria& presupuesto) : presupuesto_(&presupuesto) {}
        Reserva(Reserva&& otra) noexcept
            : presupuesto_(std::exchange(otra.presupuesto_, nullptr)), bytes_(std::exchange(otra.bytes_, 0)) {}
        Reserva& operator=(Reserva&& otra) noexcept {
            if (this != &otra) {
                soltar();
                presupuesto_ = std::exchange(otra.presupuesto_, nullptr);
                bytes_ = std::exchange(otra.bytes_, 0);
            }
            return *this;
        }
        ~Reserva() { soltar(); }

        // `bytes` more, when the budget still has `dejando` free after them; false, and
        // nothing taken, otherwise (or once given back).
        bool crecer(std::size_t bytes, std::size_t dejando = 0) {
            if (!presupuesto_ || !presupuesto_->tomar(bytes, dejando)) return false;
            bytes_ += bytes;
            return true;
        }
        std::size_t bytes() const { return bytes_; }
        // Gives the bytes back now.
        void soltar() {
            if (presupuesto_) std::exchange(presupuesto_, nullptr)->devolver(std::exchange(bytes_, 0));
        }

    private:
        PresupuestoMemoria* presupuesto_;
        std::size_t bytes_ = 0;
    };

    // Whether `bytes` would fit now (nothing is taken).
    bool cabe(std::size_t bytes) const;

    std::size_t total() const { return total_; }
    std::size_t enUso() const;

private:
    bool tomar(std::size_t bytes, std::size_t dejando);
    void devolver(std::size_t bytes);

    const std::size_t total_;
    mutable std::mutex m_;
    std::size_t enUso_ = 0;
    std::size_t picoDesdeDevolucion_ = 0;  // the most reserved since the allocator last gave pages back
};

// The process's allocator set for servers that take bursts of large requests: large
// blocks always mapped apart (and unmapped when freed) rather than carved from heaps that
// keep them. Called by every server; once is enough.
void ajustarAsignadorParaServidores();

}  // namespace ralvenix::servidores
