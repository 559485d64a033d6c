#pragma once
// What poppler's tools read from a PDF in memory: the text of each page (pdftotext -raw),
// the page count and size (pdfinfo) and the fonts (pdffonts).

#include <cstdint>
#include <string>
#include <vector>

namespace ralvenix::prueba {

struct LecturaPdf {
    std::vector<std::string> paginas;  // pdftotext -raw, one text per page
    int numeroPaginas = 0;
    std::string tamanoPagina;          // pdfinfo's "Page size", e.g. "841.89 x 595.28 pts"
    std::string fuentes;               // pdffonts' table
};

LecturaPdf leerPdf(const std::vector<std::uint8_t>& pdf);

}  // namespace ralvenix::prueba
