#pragma once
// The largest request the optimiser takes. Within these the programme, scaled by the
// target total and the dearest cost, keeps every value to the solver's tolerances and far
// below the number it reads as "no bound" (1e30); anything past them is refused before a
// programme is built. docs/ajustes.md lists them for the services that post to it.

#include <cstddef>

namespace ralvenix::optimizacion::limites {

inline constexpr std::size_t kLineas = 1000;             // diet lines
inline constexpr std::size_t kValoresPorAlimento = 1000;  // nutrient values of one line
inline constexpr std::size_t kRestricciones = 1000;      // restrictions of the requirement set
inline constexpr double kKgTotales = 1e9;                 // target total, kg (above 0)
inline constexpr double kPrecio = 1e12;                   // price per kg as fed (0 or more)
inline constexpr double kPenalizacion = 1e12;             // penalty of a flexible bound (0 or more)
inline constexpr double kCantidad = 1e12;                 // a bound, either sign (nutrient units or kg)
inline constexpr double kValorNutriente = 1e9;            // a feed's nutrient value, either sign

}  // namespace ralvenix::optimizacion::limites
