#pragma once
// "Fabricar un concentrado": a classic diet's nutrient profile as a new classic feed of the
// user's own, named by the user and tagged "Fabricado" (forage share, dry matter and the
// fifteen nutrients of the diet as they are). A value that is not finite (the dry matter
// of a diet without lines) is written as 0: a NaN feed would turn every diet that later
// uses it into NaN.

#include <string>

#include "modelos/alimentos.h"
#include "modelos/userDieta.h"

namespace ralvenix {

Alimentos concentradoDeDieta(const UserDieta& dieta, std::string nombre);

}  // namespace ralvenix
