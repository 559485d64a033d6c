/*
 * Declares the accessor for the collection of rumination records kept by pen.
 */
#pragma once
#include "modelos/Productores/Rumia/Rumia.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

const ColeccionLocal<Rumia>& coleccionRumia();

}  // namespace ralvenix::esquemas
