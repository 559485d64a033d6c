#pragma once
// How many optimisations run at once. A request waits for a free solver for a short
// while only: past it the server says it is busy instead of keeping the caller without an
// answer for as long as the solves ahead of it may take.
//
// Thread-safe.

#include <chrono>
#include <optional>
#include <semaphore>
#include <utility>

namespace ralvenix::optimizacion {

class PuertaTrabajadores {
public:
    explicit PuertaTrabajadores(int trabajadores) : libres_(trabajadores) {}

    // A solver held for as long as the object lives.
    class Turno {
    public:
        explicit Turno(PuertaTrabajadores& puerta) : puerta_(&puerta) {}
        Turno(Turno&& otro) noexcept : puerta_(std::exchange(otro.puerta_, nullptr)) {}
        Turno& operator=(Turno&&) = delete;
        ~Turno() {
            if (puerta_) puerta_->libres_.release();
        }

    private:
        PuertaTrabajadores* puerta_;
    };

    // A solver, or nothing when none came free within `espera`.
    std::optional<Turno> entrar(std::chrono::duration<double> espera) {
        if (!libres_.try_acquire_for(std::chrono::duration_cast<std::chrono::steady_clock::duration>(espera))) return std::nullopt;
        return std::optional<Turno>(std::in_place, *this);
    }

private:
    std::counting_semaphore<> libres_;
};

}  // namespace ralvenix::optimizacion
