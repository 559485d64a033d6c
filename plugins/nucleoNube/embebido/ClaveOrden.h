#pragma once
// Byte keys that let SQLite order documents by a field: comparing two keys byte by byte
// never contradicts compararValores (a < b by key means a < b as values). Keys may tie
// where the values differ (lists and maps tie within their kind, long texts tie on their
// first bytes, integers beyond 2^53 on their nearest double), so a reader settles the
// documents of a tie with the exact comparison.

#include <string>

#include "base/Valor.h"

namespace ralvenix::plugins::embebido {

std::string claveOrden(const Valor& valor);
// Whether the key of `valor` ties only with keys of values equal to it.
bool claveOrdenExacta(const Valor& valor);

}  // namespace ralvenix::plugins::embebido
