/*
 * Spreads independent per-index work over up to four threads and, for producers, delivers the
 * results in index order. producirEnOrden gives each index its own slot, lets repartir fill the
 * slots, and walks them on the calling thread once the workers have ended. The workers share an
 * atomic block counter and a failure flag, while a mutex guards the kept exception and its index.
 */
#include "baseDatosLocal/DecodificacionParalela.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ralvenix::plugins {
namespace {

constexpr std::size_t kPorBloque = 32;
constexpr std::size_t kMinimoEnParalelo = 4 * kPorBloque;  // below this, threads cost more than they save
constexpr unsigned kHilosMaximos = 4;

// hardware_concurrency may return 0 when the count is unknown; repartir then works sequentially,
// as it does with one thread.
unsigned hilosDisponibles() { return std::min(kHilosMaximos, std::thread::hardware_concurrency()); }

}  // namespace

void producirEnOrden(std::size_t n, const std::function<Mapa(std::size_t)>& producir,
                     const std::function<void(Mapa&&)>& entregar) {
    // Blocks are taken in order, so when producing fails every document before the first
    // failure is made: those are handed over, then the failure is raised.
    std::vector<std::optional<Mapa>> hechos(n);
    std::exception_ptr fallo;
    try {
        repartir(n, [&](std::size_t i) { hechos[i].emplace(producir(i)); });
    } catch (...) {
        fallo = std::current_exception();
    }
    for (std::optional<Mapa>& d : hechos) {
        if (!d) break;
        entregar(std::move(*d));
    }
    if (fallo) std::rethrow_exception(fallo);
}

void repartir(std::size_t n, const std::function<void(std::size_t)>& hacer) {
    const unsigned hilos = hilosDisponibles();
    if (n < kMinimoEnParalelo || hilos < 2) {
        for (std::size_t i = 0; i < n; ++i) hacer(i);
        return;
    }
    // Rounds up so that a short last block counts: 130 items give (130 + 31) / 32 = 5 blocks, the
    // fifth holding items 128 and 129.
    const std::size_t bloques = (n + kPorBloque - 1) / kPorBloque;
    std::atomic<std::size_t> siguiente{0};
    std::atomic<bool> fallido{false};
    std::mutex mutex;
    std::size_t primeroFallido = n;
    std::exception_ptr fallo;
    auto trabajar = [&] {
        for (std::size_t k = siguiente++; k < bloques && !fallido; k = siguiente++) {
            for (std::size_t i = k * kPorBloque; i < std::min(n, (k + 1) * kPorBloque); ++i) {
                try {
                    hacer(i);
                } catch (...) {
                    std::lock_guard bloqueo(mutex);
                    if (i < primeroFallido) {
                        primeroFallido = i;
                        fallo = std::current_exception();
                    }
                    fallido = true;
                    break;
                }
            }
        }
    };
    {
        // Leaving this scope joins the threads, so the locals they capture outlive them and fallo
        // can be read below without the lock.
        std::vector<std::jthread> otros;
        for (unsigned h = 1; h < hilos; ++h) otros.emplace_back(trabajar);
        trabajar();
    }
    if (fallo) std::rethrow_exception(fallo);
}

}  // namespace ralvenix::plugins
