#pragma once
// A concentrate's nutrient values and line price from its recipe: the mean of its
// ingredients, weighted by the dry matter each brings per kg of the mix as fed.

#include "calculoDieta/AlimentoCompuesto.h"

namespace ralvenix {

// Rewrites the entry's feed `componentesNutricionales` (one value per catalogue row, in
// catalogue order) and sets its line's `costoKg` from the manual price or the recipe.
// Each loaded ingredient counts at its own share of the whole recipe: a deleted one
// (`ingredientesAusentes`) is out of the values and the price without raising the others'
// shares, so a diet counts exactly the kg of each ingredient that remain. Shares are taken
// over their sum, so a recipe that adds up to 50 gives what the same recipe at 100 gives.
// Without a counted line every value is 0 and the price stays unless the manual price is
// in use. Returns false, rewriting nothing, when a recipe line above 0 % names a feed that
// is neither loaded nor deleted (not here yet): the stored values stand until it comes.
// Stores nothing.
bool actualizarResumenConcentrado(AlimentoCompuesto& entrada);

}  // namespace ralvenix
