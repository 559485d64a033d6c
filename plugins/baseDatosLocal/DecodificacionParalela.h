#pragma once
// Reading a long list is mostly turning stored texts into documents (and the caller's
// documents into records), independent work per document: it is spread over a few threads.

#include <cstddef>
#include <functional>

#include "base/Valor.h"

namespace ralvenix::plugins {

// Makes every producir(i) for i in [0, n) on a few threads (repartir), then calls
// entregar on each, in that order, on the calling thread. The first failure (in order)
// stops the work and is raised, after what was made before it is handed over.
void producirEnOrden(std::size_t n, const std::function<Mapa(std::size_t)>& producir,
                     const std::function<void(Mapa&&)>& entregar);

// Calls hacer(i) for every i in [0, n) on a few threads at once, the calling thread among
// them, in no particular order, and returns when all are done. After a failure no new
// block starts; the failure met at the lowest i is raised once the threads have stopped.
void repartir(std::size_t n, const std::function<void(std::size_t)>& hacer);

}  // namespace ralvenix::plugins
