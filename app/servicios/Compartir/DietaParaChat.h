#pragma once
// A stored classic diet as the copy map a chat message carries (CopiaUserDieta): the diet,
// its lines and its requirement copy read from the local store. UI thread.

#include <cstdint>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"

namespace ralvenix {

class IsarService;

// None when no diet has that local id; the store's failures are raised.
QCoro::Task<std::optional<Mapa>> copiaDietaGuardada(IsarService& isar, std::int64_t idDieta);

}  // namespace ralvenix
