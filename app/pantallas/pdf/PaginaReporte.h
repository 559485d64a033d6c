#pragma once
// A laid-out report page: what to paint where, in PDF points measured from the page's
// top-left corner (text by its baseline). The layout engine makes it, the painter draws it.

#include <string>
#include <vector>

namespace ralvenix::reporte {

// Landscape A4 with the same margin on every side.
struct FormatoPagina {
    double ancho = 841.89;
    double alto = 595.28;
    double margen = 10;
    double anchoUtil() const { return ancho - 2 * margen; }
    double altoUtil() const { return alto - 2 * margen; }
};

struct TextoColocado {
    double x = 0;
    double lineaBase = 0;
    std::string texto;  // UTF-8, one line
    double tamano = 12;
    bool negrita = false;
};

struct LineaColocada {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double grosor = 1;
};

struct MarcoColocado {
    double x = 0, y = 0, ancho = 0, alto = 0;
    double radio = 0;
    double grosor = 1;
};

struct LogoColocado {
    double x = 0, y = 0, ancho = 0, alto = 0;
};

struct PaginaReporte {
    std::vector<TextoColocado> textos;
    std::vector<LineaColocada> lineas;
    std::vector<MarcoColocado> marcos;
    std::vector<LogoColocado> logos;
};

}  // namespace ralvenix::reporte
