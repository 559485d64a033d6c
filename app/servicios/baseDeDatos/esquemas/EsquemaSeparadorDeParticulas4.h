/*
 * Declares the accessor for the SeparadorDeParticulas4 collection, whose single instance is handed
 * out by reference.
 */
#pragma once
#include "modelos/Productores/SeparadorDeParticulas4/SeparadorDeParticulas4.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

const ColeccionLocal<SeparadorDeParticulas4>& coleccionSeparadorDeParticulas4();

}  // namespace ralvenix::esquemas
