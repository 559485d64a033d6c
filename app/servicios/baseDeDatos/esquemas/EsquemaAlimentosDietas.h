#pragma once
#include "modelos/alimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

// Feed lines of classic diets.
const ColeccionLocal<AlimentosDietas>& coleccionAlimentosDietas();

}  // namespace ralvenix::esquemas
