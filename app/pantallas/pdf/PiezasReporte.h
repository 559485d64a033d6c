#pragma once
// The layout pieces the reports share, as functions that make blocks: the header row, the
// feed table, the summary table, the economic block, the observations box and the footer.
// Each takes its texts ready written; the reports decide what goes in.

#include <array>
#include <string>
#include <vector>

#include "pantallas/pdf/ContenidoReporte.h"

namespace ralvenix::reporte {

struct EtiquetaValor {
    std::string etiqueta;
    std::string valor;
    bool negrita = false;  // the label too (economic block)
};

// A table without lines, 5 pt either side of each cell's text.
Bloque tablaSinLineas(AnchosTabla anchos, const std::vector<std::vector<Celda>>& filas);

// Blocks at the left, the logo 50 pt high at the right end of the row.
Bloque filaConLogo(std::vector<Bloque> izquierda);

// Banner (bold, after an empty indent) over a borderless table of label-value cells, the
// logo at the right end.
Bloque encabezadoReporte(const std::string& banner, double sangria,
                         const std::vector<std::vector<EtiquetaValor>>& filas);

// The table of feed lines: a bold heading row, one row per line, a bold total row, 11 pt,
// columns in `proporciones` stretched to the page width.
Bloque tablaAlimentos(const std::vector<double>& proporciones, const std::vector<std::string>& encabezados,
                      const std::vector<std::vector<std::string>>& lineas, const std::vector<std::string>& total);

struct TextoResumen {
    std::string texto;
    bool negrita = false;
};
// No lines; columns as wide as their texts, stretched to the page width; 12 pt.
Bloque tablaResumen(const std::vector<std::vector<TextoResumen>>& filas);

// Three framed boxes of label-value rows side by side.
Bloque bloqueEconomico(const std::array<std::vector<EtiquetaValor>, 3>& cajas);

// "ANÁLISIS ECONÓMICO", centred and bold, between its gaps.
std::vector<Bloque> tituloEconomico();

// The note in a framed box with 15 pt above it; nothing when the note is empty.
std::vector<Bloque> cajaObservaciones(const std::string& nota);

// Gap, signature line, gap and the disclaimer.
std::vector<Bloque> pieReporte(const std::string& nombreUsuario);

}  // namespace ralvenix::reporte
