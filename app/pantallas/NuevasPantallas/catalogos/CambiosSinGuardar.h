#pragma once
// Whether the feed or concentrate editor holds changes that leaving would drop, as plain
// code (no toolkit): what the screen shows now against the version its edits start from.

#include <string_view>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "pantallas/NuevasPantallas/catalogos/RecetaConcentrado.h"

namespace ralvenix::catalogos {

// A feed as the editor shows it against its base: name, description, categories and every
// nutrient value (a row the base lacks counts as 0; a value that is no number differs
// from any other but another such one).
bool alimentoCambiado(const ModeloAlimentoBase& escrito, const ModeloAlimentoBase& base);

// A concentrate: the typed name and description (blanks around ignored, as the save does),
// its recipe lines and their kilograms against what its base's shares open as.
bool concentradoCambiado(std::string_view nombre, std::string_view descripcion, const ModeloAlimentoBase& receta,
                         const KilosPorAlimento& kilos, const ModeloAlimentoBase& base);

}  // namespace ralvenix::catalogos
