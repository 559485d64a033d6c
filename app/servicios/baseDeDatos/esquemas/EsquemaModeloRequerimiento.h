#pragma once
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

// The collection of requirement sets (the local copy of the shared catalogue), with the
// unique uid index; restrictions and their bounds embedded.
const ColeccionLocal<ModeloRequerimiento>& coleccionModeloRequerimiento();

}  // namespace ralvenix
