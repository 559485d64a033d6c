#pragma once
// Reading a long list is mostly turning stored texts into documents, independent work per
// document: it is spread over a few threads and handed over in order.

#include <cstddef>
#include <functional>

#include "base/Valor.h"

namespace ralvenix::plugins {

// Calls entregar(producir(i)) for every i in [0, n), in that order, on the calling thread,
// while producir runs on a few threads a bounded number of documents ahead. What entregar
// leaves of each document is freed by the thread that made it, where its memory came
// from. The first failure (in order) stops the work and is raised.
void producirEnOrden(std::size_t n, const std::function<Mapa(std::size_t)>& producir,
                     const std::function<void(Mapa&&)>& entregar);

}  // namespace ralvenix::plugins
