#pragma once
// The figures of the sieve screens: the total, each sieve's share of it and their texts.
// Shares are undefined (NaN) when a weight is missing or the weights add up to 0; an
// undefined share shows "—", is never desired and draws no column.

#include <optional>
#include <string>
#include <vector>

namespace ralvenix {

struct FigurasMallas {
    std::optional<double> total;      // none when a weight is missing
    std::vector<double> porcentajes;  // one per weight, in the same order, not rounded
};

FigurasMallas figurasMallas(const std::vector<std::optional<double>>& pesos);

// A weight or total: its shortest form with a fraction ("250.0") and the suffix; a missing
// one gives the empty text.
std::string textoPeso(const std::optional<double>& peso, const std::string& sufijo);
// A share with two decimals (halves up) and "%"; "—" when undefined.
std::string textoPorcentajeMalla(double porcentaje);

}  // namespace ralvenix
