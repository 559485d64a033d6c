#pragma once
// The feeding sheet per cow as blocks, over neutral feed lines: the herd split into two
// feeding turns, the ration of one animal feed by feed, and the kilograms of every feed
// for twelve head counts around the second turn. Both diet systems print it.

#include <cstdint>
#include <vector>

#include "pantallas/pdf/ContenidoReporte.h"
#include "pantallas/pdf/LineaReporte.h"

namespace ralvenix::reporte {

// The turns: first F = cows / servings, second S = cows − F (real division).
struct TurnosHoja {
    double primero = 0;
    double segundo = 0;
};
TurnosHoja turnosHoja(std::int64_t vacas, std::int64_t servidas);

// The head counts of the two tables, unrounded: S − 5 … S and S + 1 … S + 6, each kept only
// when it is a real count (1 or more), so a small herd never prints a negative or empty
// head count nor negative kilograms. A table left without counts is not printed.
struct CabezasHoja {
    std::vector<double> primera;
    std::vector<double> segunda;
};
CabezasHoja cabezasHoja(const TurnosHoja& turnos);

// Raises ErrorReporte("El número de vacas y de servidas debe ser mayor que 0.") for fewer
// than 1 cow or 1 serving: the split would print NaN and Infinity.
std::vector<Bloque> contenidoHojaPorVaca(const std::vector<LineaReporte>& lineas, std::int64_t vacas,
                                         std::int64_t servidas);

}  // namespace ralvenix::reporte
