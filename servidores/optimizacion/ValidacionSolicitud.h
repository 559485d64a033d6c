#pragma once
// The request body checked whole before anything reads it into records: the keys each
// object may have (unknown ones refused), the ones it must have, every text well-formed
// UTF-8, every enumerated value one the records know, every id inside the nutrient
// catalogue and every number finite and within LimitesSolicitud. The server and the
// optimiser in the program go through it alike, so no input reaches the solver that it
// cannot hold.

#include "base/Valor.h"

namespace ralvenix::optimizacion {

// Raises ErrorSolicitud naming the first bad key by its path
// ("alimentos[2].restriccionIngrediente.minimo.cantidad").
void validarSolicitud(const Valor& solicitud);

}  // namespace ralvenix::optimizacion
