#pragma once
#include "modelos/alimentos.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

// Classic feeds.
const ColeccionLocal<Alimentos>& coleccionAlimentos();

}  // namespace ralvenix::esquemas
