/*
 * Gives callers the CondicionCorporal collection by const reference, so they share one instance.
 */
#pragma once
#include "modelos/Productores/CondicionCorporal/CondicionCorporal.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

const ColeccionLocal<CondicionCorporal>& coleccionCondicionCorporal();

}  // namespace ralvenix::esquemas
