#pragma once
// The ration of a classic diet from its feed lines: the totals as fed and in dry matter,
// the dry-matter share, the ration cost and cost per kg as fed, and the forage share and
// fifteen nutrient values as means weighted by each line's dry matter.

#include "modelos/CalculoClasico/LineasDietaClasica.h"
#include "modelos/userDieta.h"

namespace ralvenix {

// Writes each line's `materiaSecaAlim` and the diet's ration fields; `ajusteDeLaDieta`
// stays. No lines or no dry matter give not-a-number ratios and means (0 / 0), which
// the screens show as such and the next load repairs.
void calcularRacionClasica(UserDieta& dieta, const LineasDietaClasica& lineas);

}  // namespace ralvenix
