#pragma once
#include <cstdint>
#include <limits>

namespace ralvenix {

// The id of a record not stored yet; the local database replaces it with the next free
// id when it first stores the record and writes that id back.
inline constexpr std::int64_t kIdAutomatico = std::numeric_limits<std::int64_t>::min();

// How the local database holds an absent integer (the same value, read back as absent).
inline constexpr std::int64_t kEnteroAusente = std::numeric_limits<std::int64_t>::min();

}  // namespace ralvenix
