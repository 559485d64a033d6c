#pragma once
#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

// The collection of feeds and concentrate recipes (shared catalogue and the user's own
// side by side), with the unique uid index; nutrient values and recipe lines embedded.
const ColeccionLocal<ModeloAlimentoBase>& coleccionModeloAlimentoBase();

}  // namespace ralvenix
