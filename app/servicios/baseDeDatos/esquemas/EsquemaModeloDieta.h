#pragma once
#include "ModelosFirebase/ModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

// The collection of current-system diets, with the unique uid index; lines embedded.
const ColeccionLocal<ModeloDieta>& coleccionModeloDieta();

}  // namespace ralvenix
