#pragma once
// The economics of a classic diet: the fattening lot's analysis and the dairy break-even.

#include "modelos/CalculoClasico/ResultadosEconomicosClasicos.h"
#include "modelos/userDieta.h"

namespace ralvenix {

// Gives a missing `mermaCompra` the value 0 (a missing `mermaVenta` counts as 0). A "GL"
// diet has no fattening analysis: every result is 0. Otherwise, with N animals and D days:
// the feed cost a day is the intake (dry matter) turned into kg as fed times the cost per
// kg as fed; the break-even is that cost over the sale price (kg a day); a sale shrink
// lowers the sale price whatever its sign. Divisions are not guarded: a zero divisor
// gives an infinite or not-a-number result, which the screens show as such.
ResultadosEconomicosClasicos calcularEconomiaClasica(UserDieta& dieta);

// Litres of milk per animal and day that pay for the ration: the intake as kg as fed
// times the cost per kg as fed, over the milk price. Not finite when a divisor is 0.
double puntoEquilibrioLeche(const UserDieta& dieta);

}  // namespace ralvenix
