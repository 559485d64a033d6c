#pragma once
// Small, fully filled records for the map and printout tests.

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"

namespace ralvenix::pruebas {

// A concentrate with two recipe lines, two tags and three nutrient values.
ModeloAlimentoBase alimentoEjemplo();

// A dairy set with one restriction of each kind, notes and colours on some.
ModeloRequerimiento requerimientoEjemplo();

}  // namespace ralvenix::pruebas
