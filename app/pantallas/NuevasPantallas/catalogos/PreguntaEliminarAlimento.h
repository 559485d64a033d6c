#pragma once
// The question asked before a feed or a concentrate is deleted, as plain text (no toolkit):
// "¿Deseas eliminar <name>?" and, when diets use it, how many and which, and what becomes
// of their lines (they stay, shown as a deleted feed, out of the calculations, until the
// user removes them).

#include <cstddef>
#include <string>
#include <vector>

namespace ralvenix::catalogos {

// At most this many diets are named; the rest are counted.
inline constexpr std::size_t kDietasNombradas = 5;

// `dietas`: the names of the diets with a line of the feed, in the order to show.
std::string preguntaEliminarAlimento(const std::string& nombre, const std::vector<std::string>& dietas);

}  // namespace ralvenix::catalogos
