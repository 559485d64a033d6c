#pragma once
// The lines of a current-system diet as the reports print them, read in one step from the
// calculation state: every line the editor shows, in its order and its state: first those
// whose feed is not counted (deleted, then not here), named when the name is known, out of
// the sums, then the others. Concentrates are refreshed from their recipes on copies: the
// report shows their current price and dry matter and the editor's lines stay as they are.

#include <string>
#include <vector>

#include "calculoDieta/AlimentoFaltante.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "pantallas/pdf/LineaReporte.h"

namespace ralvenix::reporte {

// A line the editor shows without its feed: its kg, why, and the feed's name when known.
struct LineaFaltanteReporte {
    double kgBH = 0;
    MotivoFaltante motivo = MotivoFaltante::eliminado;
    std::string nombre;
};

// The lines the state holds without their feed, in the editor's order.
std::vector<LineaFaltanteReporte> lineasFaltantesDe(const ProviderDietaNuevo& estado);

std::vector<LineaReporte> lineasDietaNuevo(const ProviderDietaNuevo& estado, bool refrescarConcentrados);

}  // namespace ralvenix::reporte
