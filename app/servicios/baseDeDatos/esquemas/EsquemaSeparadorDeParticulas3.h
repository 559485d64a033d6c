/*
 * Declares the accessor for the SeparadorDeParticulas3 collection, whose single instance is handed
 * out by reference.
 */
#pragma once
#include "modelos/Productores/SeparadorDeParticulas3/SeparadorDeParticulas3.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

const ColeccionLocal<SeparadorDeParticulas3>& coleccionSeparadorDeParticulas3();

}  // namespace ralvenix::esquemas
