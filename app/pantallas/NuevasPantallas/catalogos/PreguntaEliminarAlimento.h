#pragma once
// The question asked before a feed or a concentrate is deleted, as plain text (no toolkit):
// "¿Deseas eliminar <name>?" and, when diets use it, how many and which, and what becomes
// of their lines (they stay, shown as a deleted feed, out of the calculations, until the
// user removes them); when concentrates hold it in their recipes, which, with the diets
// that use each, and what becomes of its recipe lines (the same).

#include <cstddef>
#include <string>
#include <vector>

namespace ralvenix::catalogos {

// At most this many diets (or concentrates) are named; the rest are counted.
inline constexpr std::size_t kDietasNombradas = 5;

// A concentrate whose recipe holds the feed, and the names of the diets that use it.
struct ConcentradoConDietas {
    std::string nombre;
    std::vector<std::string> dietas;
};

// `dietas`: the names of the diets with a line of the feed, in the order to show;
// `concentrados`: the concentrates with a recipe line of it, in the order to show.
std::string preguntaEliminarAlimento(const std::string& nombre, const std::vector<std::string>& dietas,
                                     const std::vector<ConcentradoConDietas>& concentrados = {});

// The question asked before the deleted feeds `ingredientes` (their names, joined) are taken
// out of the concentrate `concentrado`: which diets use it (`dietas`, the names to show), and
// that each diet's line keeps only the kg that stay, so that no ration changes.
std::string preguntaQuitarEliminados(const std::string& ingredientes, const std::string& concentrado,
                                     const std::vector<std::string>& dietas);
// What the bar says once they were taken out; `dietas`: those whose line changed.
std::string avisoQuitarEliminados(const std::string& concentrado, const std::vector<std::string>& dietas);

}  // namespace ralvenix::catalogos
