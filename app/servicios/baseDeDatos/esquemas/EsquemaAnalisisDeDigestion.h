/*
 * Gives access to the one collection object through which digestion analyses are stored.
 */
#pragma once
#include "modelos/Productores/AnalisisDeDigestion/AnalisisDeDigestion.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

const ColeccionLocal<AnalisisDeDigestion>& coleccionAnalisisDeDigestion();

}  // namespace ralvenix::esquemas
