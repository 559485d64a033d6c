#pragma once
// A classic diet read from a copy map for viewing: nothing of it is stored. The diet
// keeps the automatic id, the lines have no `idDieta` and the requirement copy's
// `idDieta` is kIdAutomatico.

#include <vector>

#include "modelos/alimentosDietas.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"

namespace ralvenix {

struct UserDietaResult {
    UserDieta dieta;
    std::vector<AlimentosDietas> alimentos;  // in the order of the copy map
    RequerimentsDietas requerimiento;
};

}  // namespace ralvenix
