#pragma once
// The texts of the shared catalogues' list rows, without widgets: the feed's name with its
// protein fractions A and C, the categories, the date part of a change date in local time.

#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "base/FechaHora.h"

namespace ralvenix::listasCatalogo {

// "Maíz : A = 12.5 : C = 0.0" (catalogue ids 212 and 257; 0 when the feed lacks them).
std::string nombreConFracciones(const ModeloAlimentoBase& alimento);
// The entries joined by ", ".
std::string unidos(const std::vector<std::string>& textos);
// "2024-06-01", the date part in local time.
std::string fechaDeFila(const FechaHora& fecha);

}  // namespace ralvenix::listasCatalogo
