#pragma once
// Connects the classic editors' report entries ("Generar PDF", " Carro Mezclador") to the
// classic report viewers, each opened as a page over the editor on the classic diet state
// it was given. Start-up calls it once; tests too.

#include "pantallas/dietaEditv3/EnlacesDietaClasica.h"

namespace ralvenix {

void enlazarReportesClasicos(EnlacesDietaClasica& enlaces);

}  // namespace ralvenix
