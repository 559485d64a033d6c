#pragma once
// The lines of a current-system diet as the reports print them, read in one step from the
// calculation state: first the lines whose feed was deleted, as the editor lists them, then
// the others. Concentrates are refreshed from their recipes on copies: the report shows
// their current price and dry matter and the editor's lines stay as they are.

#include <vector>

#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "pantallas/pdf/LineaReporte.h"

namespace ralvenix::reporte {

std::vector<LineaReporte> lineasDietaNuevo(const ProviderDietaNuevo& estado, bool refrescarConcentrados);

}  // namespace ralvenix::reporte
