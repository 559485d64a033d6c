#pragma once
// Healing a stored classic diet as it is loaded: numbers that a calculation or an old
// version left unusable become 0, absent texts and flags their empty values.

#include "modelos/userDieta.h"

namespace ralvenix {

// A missing `agregarBS` becomes false, a missing `nombre` or `descripcion` the empty text;
// every ration, nutrient and economic decimal that is not a number or negative becomes 0,
// as do negative counts of animals and days and a missing, not-a-number or negative
// shrink. Texts, the review flag and the type code stay as stored.
void repararDietaClasica(UserDieta& dieta);

}  // namespace ralvenix
