#pragma once
// How wide a text is set in the report fonts; the PDF writer answers with its font
// metrics, tests with a fixed advance. Called from the thread that lays out.

#include <string_view>

namespace ralvenix::reporte {

class MedidorTexto {
public:
    virtual ~MedidorTexto() = default;
    // Width in points of one line of UTF-8 text.
    virtual double ancho(std::string_view texto, double tamano, bool negrita) const = 0;
};

}  // namespace ralvenix::reporte
