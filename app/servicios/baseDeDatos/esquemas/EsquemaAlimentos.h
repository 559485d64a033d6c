#pragma once
#include "modelos/alimentos.h"
#include "servicios/baseDeDatos/ColeccionLocal.h"

namespace ralvenix::esquemas {

// Classic feeds.
const ColeccionLocal<Alimentos>& coleccionAlimentos();

}  // namespace ralvenix::esquemas
