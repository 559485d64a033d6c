#pragma once
// The feed lines of an open classic diet. Lines are shared objects: a screen card and the
// diet state hold the same line, and a line is told apart from another of the same feed
// by its object, never by its name or id.

#include <memory>
#include <vector>

#include "modelos/alimentosDietas.h"

namespace ralvenix {

using LineasDietaClasica = std::vector<std::shared_ptr<AlimentosDietas>>;

}  // namespace ralvenix
