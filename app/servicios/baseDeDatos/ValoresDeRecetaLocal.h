#pragma once
// A concentrate's recipe merged from two machines' edits carries the nutrient values of the
// merged mix, computed as the diet editor computes them, from the feeds this machine holds.

#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "servicios/baseDeDatos/FusionTresVias.h"

namespace ralvenix::espejo {

// The feeds the recipes of these feed documents name (each line's "uidAlimento"), once each.
std::vector<std::string> alimentosDeRecetas(const std::vector<const Mapa*>& documentos);

// The values of a recipe's mix from `alimentos`; unknown while a line above 0 % names a
// feed that is not among them.
ValoresDeReceta valoresDeRecetaCon(std::vector<ModeloAlimentoBase> alimentos);

}  // namespace ralvenix::espejo
