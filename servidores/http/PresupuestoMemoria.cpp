#include "http/PresupuestoMemoria.h"

#include <malloc.h>

namespace ralvenix::servidores {
namespace {

// Pages are handed back (a walk over every heap of the allocator) when a request this
// large is answered, and when the last request of a burst reserving this much in all is:
// what a request freed stays in the heap of the thread that read it, which another
// thread's request does not reuse, so it would otherwise add up beside the budget.
constexpr std::size_t kGrande = 32 * 1024 * 1024;

}  // namespace

PresupuestoMemoria::PresupuestoMemoria(std::size_t total) : total_(total) {}

bool PresupuestoMemoria::tomar(std::size_t bytes, std::size_t dejando) {
    std::lock_guard lock(m_);
    const std::size_t libre = total_ - enUso_;
    if (bytes > libre || dejando > libre - bytes) return false;
    enUso_ += bytes;
    if (enUso_ > picoDesdeDevolucion_) picoDesdeDevolucion_ = enUso_;
    return true;
}

bool PresupuestoMemoria::cabe(std::size_t bytes) const {
    std::lock_guard lock(m_);
    return bytes <= total_ - enUso_;
}

std::size_t PresupuestoMemoria::enUso() const {
    std::lock_guard lock(m_);
    return enUso_;
}

void PresupuestoMemoria::devolver(std::size_t bytes) {
    {
        std::lock_guard lock(m_);
        enUso_ -= bytes;
        const bool finDeRafaga = enUso_ == 0 && picoDesdeDevolucion_ >= kGrande;
        if (bytes < kGrande && !finDeRafaga) return;
        picoDesdeDevolucion_ = enUso_;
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
