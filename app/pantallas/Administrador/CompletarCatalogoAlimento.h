#pragma once
// A shared feed gets a value for every catalogue nutrient before the administrator edits or
// saves it, so that the editor offers an input for each row. Qt-free.

#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix::administrador {

// Appends a value of 0 for each catalogue row the feed lacks, in catalogue order; the
// values it holds, their order and any duplicates stay. One note per added row:
// "<name of the row> (id <id>)".
std::vector<std::string> completarComponentesDelCatalogo(ModeloAlimentoBase& alimento);

// The console line naming what was added:
// Alimento "<feed name>": nutrientes agregados en 0 -> <notes joined by ", ">
std::string lineaAgregados(const std::string& nombreAlimento, const std::vector<std::string>& notas);

}  // namespace ralvenix::administrador
