#pragma once
// Why no ration keeps every hard bound: the nutrients no line supplies, the hard bounds
// that, each removed alone, make the programme feasible (a re-solve per hard bound that a proof of infeasibility uses), the
// list of every hard bound applied and a suggestion for the user.

#include <chrono>

#include "base/Valor.h"
#include "optimizacion/FormulacionDieta.h"

namespace ralvenix::optimizacion {

// The "diagnostico" object. Re-solves `formulacion`'s programme (left as it was found)
// until `limite` runs out; then raises ErrorTiempoAgotado.
Mapa diagnosticarInviable(FormulacionDieta& formulacion, std::chrono::steady_clock::time_point limite);

}  // namespace ralvenix::optimizacion
