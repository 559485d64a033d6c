#pragma once
#include "modelos/Productores/productor.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

// Producers; no uid index (the mirror finds a producer by uid with a filter).
const ColeccionLocal<Productor>& coleccionProductor();

}  // namespace ralvenix::esquemas
