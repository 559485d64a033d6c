#pragma once
// One PDF document being written: the report fonts' metrics for the layout, the logo,
// and the painting of laid-out pages (the watermark first on each) into the file's
// bytes. The one wrapper of the PDF writer. Not shared between threads: create, use and
// drop it on one thread (the builders do all of it off the UI thread).

#include <cstdint>
#include <memory>
#include <vector>

#include "pantallas/pdf/MedidorTexto.h"
#include "pantallas/pdf/PaginaReporte.h"

namespace ralvenix::reporte {

class DocumentoPdf {
public:
    DocumentoPdf();  // raises ErrorReporte
    ~DocumentoPdf();
    DocumentoPdf(const DocumentoPdf&) = delete;
    DocumentoPdf& operator=(const DocumentoPdf&) = delete;

    // Base-14 Helvetica and Helvetica-Bold (WinAnsi), "∞" in Symbol.
    const MedidorTexto& medidor() const;

    // Decodes the logo from PNG bytes; gives its width over its height. Raises
    // ErrorReporte when the bytes are no picture the writer can read.
    double cargarLogo(const std::vector<std::uint8_t>& png);

    // Paints every page and gives the complete file. Raises ErrorReporte.
    std::vector<std::uint8_t> escribir(const std::vector<PaginaReporte>& paginas, const FormatoPagina& formato);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace ralvenix::reporte
