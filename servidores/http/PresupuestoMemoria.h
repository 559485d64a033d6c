#pragma once
// What the requests of one server may hold in memory at once while they are read and
// answered (their bodies, the values read from them, what solving them takes). A request
// reserves its worst case before its body is read and gives it back once it is answered;
// one that does not fit is refused at once, so the memory requests hold never passes the
// budget however many connections come.
//
// Memory that requests give back returns to the system: the allocator is told to hand
// back its free pages when a large request is answered, and when the last request of a
// burst is.
//
// Thread-safe.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace ralvenix::servidores {

class PresupuestoMemoria {
public:
    explicit PresupuestoMemoria(std::size_t total);

    // Bytes held for as long as the object lives.
    class Reserva {
    public:
        Reserva(PresupuestoMemoria& presupuesto, std::size_t bytes) : presupuesto_(&presupuesto), bytes_(bytes) {}
        Reserva(Reserva&& otra) noexcept
            : presupuesto_(std::exchange(otra.presupuesto_, nullptr)), bytes_(otra.bytes_) {}
        Reserva& operator=(Reserva&& otra) noexcept {
            if (this != &otra) {
                soltar();
                presupuesto_ = std::exchange(otra.presupuesto_, nullptr);
                bytes_ = otra.bytes_;
            }
            return *this;
        }
        ~Reserva() { soltar(); }
        // Gives the bytes back now.
        void soltar() {
            if (presupuesto_) std::exchange(presupuesto_, nullptr)->devolver(bytes_);
        }

    private:
        PresupuestoMemoria* presupuesto_;
        std::size_t bytes_;
    };

    // The bytes, or nothing when what is reserved already leaves no room for them.
    std::optional<Reserva> reservar(std::size_t bytes);

    std::size_t total() const { return total_; }
    std::size_t enUso() const;

private:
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
