/*
 * Declares the accessor for the collection of faecal score records by pen.
 */
#pragma once
#include "modelos/Productores/ScoreHeces/ScoreHeces.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

const ColeccionLocal<ScoreHeces>& coleccionScoreHeces();

}  // namespace ralvenix::esquemas
