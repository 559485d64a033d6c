#pragma once
// Why no ration keeps every hard bound: the nutrients no line supplies, the hard bounds
// that, each removed alone, make the programme feasible (a re-solve per hard bound that a
// proof of infeasibility uses), the list of every hard bound applied and a suggestion for
// the user that holds when followed: the target total is changed (up or down, as the
// programme with the total let go says), never made Flexible, and named only when some
// total the editor takes makes the diet feasible; dropping the restrictions of the
// nutrients without a source is offered alone only when it is enough, and otherwise with
// what still blocks the diet without them, or the word that no single change does.

#include <chrono>

#include "base/Valor.h"
#include "optimizacion/FormulacionDieta.h"

namespace ralvenix::optimizacion {

// The "diagnostico" object. Re-solves `formulacion`'s programme (left as it was found)
// until `limite` runs out; then raises ErrorTiempoAgotado.
Mapa diagnosticarInviable(FormulacionDieta& formulacion, std::chrono::steady_clock::time_point limite);

}  // namespace ralvenix::optimizacion
