#pragma once
#include "modelos/requeriments.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

// Classic requirement sets.
const ColeccionLocal<Requeriments>& coleccionRequeriments();

}  // namespace ralvenix::esquemas
