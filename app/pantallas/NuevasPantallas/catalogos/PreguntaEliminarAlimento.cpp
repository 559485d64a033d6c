#include "pantallas/NuevasPantallas/catalogos/PreguntaEliminarAlimento.h"

#include <algorithm>

namespace ralvenix::catalogos {

std::string preguntaEliminarAlimento(const std::string& nombre, const std::vector<std::string>& dietas) {
    std::string texto = "¿Deseas eliminar " + nombre + "?";
    if (dietas.empty()) return texto;
    const std::size_t n = dietas.size();
    texto += n == 1 ? "\n\nLo usa 1 dieta: " : "\n\nLo usan " + std::to_string(n) + " dietas: ";
    const std::size_t nombradas = std::min(n, kDietasNombradas);
    for (std::size_t i = 0; i < nombradas; ++i) {
        if (i > 0) texto += i + 1 == nombradas && nombradas == n ? " y " : ", ";
        texto += dietas[i].empty() ? "(sin nombre)" : dietas[i];
    }
    if (nombradas < n) texto += " y " + std::to_string(n - nombradas) + " más";
    texto += n == 1 ? ".\nEn ella quedará como alimento eliminado, fuera de los cálculos, hasta que lo quites."
                    : ".\nEn ellas quedará como alimento eliminado, fuera de los cálculos, hasta que lo quites.";
    return texto;
}

}  // namespace ralvenix::catalogos
