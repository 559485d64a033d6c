#pragma once
// The layout engine: flows a report's blocks down the printable area of as many pages as
// they need. Tables continue on the next page between rows (the first row is not
// repeated); a framed box at the top level continues between the lines of its text; any
// other block moves whole to the next page. Plain code, no PDF writer; any thread.

#include <vector>

#include "pantallas/pdf/ContenidoReporte.h"
#include "pantallas/pdf/ErrorReporte.h"
#include "pantallas/pdf/MedidorTexto.h"
#include "pantallas/pdf/PaginaReporte.h"

namespace ralvenix::reporte {

// Line height of text of size `tamano`, and its baseline below the line's top.
double altoLinea(double tamano);
double lineaBase(double tamano);

// `proporcionLogo`: the logo's width over its height. A block taller than an empty page
// that cannot divide there raises ErrorReporte.
std::vector<PaginaReporte> maquetar(const std::vector<Bloque>& bloques, const MedidorTexto& medidor,
                                    double proporcionLogo, const FormatoPagina& formato = {});

}  // namespace ralvenix::reporte
