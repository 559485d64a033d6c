#pragma once
// How one feed line adds to the diet's value of a nutrient: a coefficient of the feed per
// nutrient id and the way it is combined over the lines. The balance and the optimiser
// both use it, so that the balance after an optimisation is what the optimiser kept.
//
// With kgMS the line's kg of dry matter and T the diet's kg of dry matter:
//   mediaMateriaSeca: the diet's value is Σ kgMS·c / T (a mean over dry matter);
//   sumaMateriaSeca:  the diet's value is Σ kgMS·c (an amount added over the lines);
//   porcentajeBaseHumeda: id 1 (dry matter), the diet's value is T / Σ kg as fed × 100
//     and c is the feed's own dry matter in percent.

#include <cstdint>

#include "NuevoSystemaApp/Calculo/ValoresNutrientesAlimento.h"

namespace ralvenix {

enum class FormaAporte { mediaMateriaSeca, sumaMateriaSeca, porcentajeBaseHumeda };

FormaAporte formaAporte(std::int64_t idNutriente);

// The coefficient c of the feed whose values `v` holds for the nutrient.
double coeficienteNutriente(std::int64_t idNutriente, const ValoresNutrientesAlimento& v);

}  // namespace ralvenix
