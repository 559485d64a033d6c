#pragma once
// The largest request the optimiser takes, and the smallest target total. Within these
// the programme, its kg over the target total and its costs over the cheapest price (see
// FormulacionDieta), keeps every value the solver sees within 1e15 (a bound of 1e12 over
// a total of 0.001 kg), far below the number it reads as "no bound" (1e30); anything past
// them is refused before a programme is built. docs/ajustes.md lists them for the
// services that post to it.

#include <cstddef>

#include "ModelosFirebase/ReglasNumero.h"

namespace ralvenix::optimizacion::limites {

inline constexpr std::size_t kLineas = 1000;             // diet lines
inline constexpr std::size_t kValoresPorAlimento = 1000;  // nutrient values of one line
inline constexpr std::size_t kRestricciones = 1000;      // restrictions of the requirement set
// The JSON text the bounds above allow, so that a body far past them is refused as soon as
// it is read that far: no list or object of more elements than the longest list, no value
// deeper than a bound's own fields, and no more memory for its values than what the
// densest valid body takes, about ten times its bytes (a feed's nutrient values).
inline constexpr std::size_t kElementosJson = 1000;
inline constexpr int kProfundidadJson = 6;
inline constexpr std::size_t kMemoriaPorByte = 12;
inline constexpr std::size_t kMemoriaMinima = 64 * 1024;
inline constexpr double kKgTotales = 1e9;                 // target total, kg
inline constexpr double kKgTotalesMinimo = 0.001;         // target total, kg: one gram
// The totals the diagnosis may advise: those the editor's target field takes, so that the
// advice can be followed (a total past them would be refused as it is typed).
inline constexpr double kKgTotalesSugeridoMinimo = reglas::kObjetivoOptimizacion.minimo;
inline constexpr double kKgTotalesSugeridoMaximo = reglas::kObjetivoOptimizacion.maximo;
// With a target in dry matter, the most kg as fed the ration those totals advise may have:
// the most the editor takes of a diet, so that no line of the answer is refused.
inline constexpr double kKgBaseHumedaSugeridoMaximo = reglas::kCantidad.maximo;
inline constexpr double kPrecio = 1e12;                   // price per kg as fed (0 or more)
inline constexpr double kPenalizacion = 1e12;             // penalty of a flexible bound (0 or more)
inline constexpr double kCantidad = 1e12;                 // a bound, either sign (nutrient units or kg)
inline constexpr double kValorNutriente = 1e9;            // a feed's nutrient value, either sign
// A feed's dry matter, % (or 0): the feed editors refuse what the optimiser would.
inline constexpr double kMateriaSecaMinima = ralvenix::kMateriaSecaMinima;

}  // namespace ralvenix::optimizacion::limites
