#pragma once
// A concentrate's nutrient values and line price from its recipe: the mean of its
// ingredients, weighted by the dry matter each brings per kg of the mix as fed.

#include <optional>
#include <vector>

#include "calculoDieta/AlimentoCompuesto.h"

namespace ralvenix {

// Rewrites the entry's feed `componentesNutricionales` (one value per catalogue row, in
// catalogue order), its `fraccionContada` and its line's `costoKg` (from the manual price or
// the recipe). This is the one way a concentrate counts in a diet, wherever it is shown,
// optimised or printed: from its recipe and the current values of its ingredients. The
// values and the price are those of a kg of what counts: the mix of the loaded
// ingredients at their shares over their sum (a recipe that adds up to 50 gives what the
// same recipe at 100 gives). A deleted ingredient (`ingredientesAusentes`) counts nothing:
// its share of the line's kg leaves `fraccionContada`, so the diet counts exactly the kg of
// the others. Without a counted line every value is 0 and the price stays unless the
// manual price is in use. Returns false, rewriting only `fraccionContada`, when a recipe
// line above 0 % names a feed that is neither loaded nor deleted (not here yet): the
// stored values stand for the rest until it comes. Stores nothing.
bool actualizarResumenConcentrado(AlimentoCompuesto& entrada);

// The nutrient values of the mix of `receta` as a concentrate counts them (above), from the
// records `guardados` holds of its feeds, deletion marks included; none while a line above
// 0 % names a feed that is not among them.
std::optional<std::vector<ValorComponenteNutricional>> valoresDeReceta(
    std::vector<IngredienteConcentrado> receta, const std::vector<ModeloAlimentoBase>& guardados);

}  // namespace ralvenix
