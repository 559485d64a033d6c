#include "http/PresupuestoMemoria.h"

#include <malloc.h>

namespace ralvenix::servidores {
namespace {

// Reservations past this since the last hand-back make the end of a burst worth handing
// pages back for (it walks every heap of the allocator).
constexpr std::size_t kRafaga = 32 * 1024 * 1024;

}  // namespace

PresupuestoMemoria::PresupuestoMemoria(std::size_t total) : total_(total) {}

std::optional<PresupuestoMemoria::Reserva> PresupuestoMemoria::reservar(std::size_t bytes) {
    std::lock_guard lock(m_);
    if (bytes > total_ - enUso_) return std::nullopt;
    enUso_ += bytes;
    if (enUso_ > picoDesdeDevolucion_) picoDesdeDevolucion_ = enUso_;
    return std::optional<Reserva>(std::in_place, *this, bytes);
}

std::size_t PresupuestoMemoria::enUso() const {
    std::lock_guard lock(m_);
    return enUso_;
}

void PresupuestoMemoria::devolver(std::size_t bytes) {
    {
        std::lock_guard lock(m_);
        enUso_ -= bytes;
        if (enUso_ != 0 || picoDesdeDevolucion_ < kRafaga) return;
        picoDesdeDevolucion_ = 0;
    }
    // Freed blocks of small values stay in the heaps of the threads that read them;
    // their whole free pages go back to the system here.
    ::malloc_trim(0);
}

void ajustarAsignadorParaServidores() {
    // Set, these thresholds no longer follow the largest block freed: otherwise, after a
    // few bodies of megabytes, later ones come out of heaps that do not shrink again.
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
}

}  // namespace ralvenix::servidores
