#pragma once
// Rescaling a classic ration to a wanted total, every line keeping its share of the
// as-fed total.

#include <optional>
#include <vector>

#include "modelos/CalculoClasico/LineasDietaClasica.h"

namespace ralvenix {

// The new kg as fed of each line, in line order, so that they add up to `objetivo` kg as
// fed. None when the lines have no positive as-fed total to scale from (nothing to do).
// Raises ErrorEstadoDieta for a negative or non-finite target, one above the ceiling of a
// ration's total (reglas::kCantidad), and when the lines would not be storable amounts
// (rechazoKgReescalados).
std::optional<std::vector<double>> kgAjustadosBH(const LineasDietaClasica& lineas, double objetivo);

// The same for a total of `objetivo` kg of dry matter. Raises ErrorEstadoDieta, too, when
// the lines have kg as fed but no dry matter (every `MS` 0), which no amount can fix.
std::optional<std::vector<double>> kgAjustadosBS(const LineasDietaClasica& lineas, double objetivo);

}  // namespace ralvenix
