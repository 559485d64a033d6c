#pragma once
// The PDF page renderer on Qt PDF.

#include "renderizadorPdf/IRenderizadorPdf.h"

namespace ralvenix::plugins {

class RenderizadorPdfQt : public IRenderizadorPdf {
public:
    std::unique_ptr<IDocumentoPdf> abrir(const QByteArray& pdf) const override;
};

}  // namespace ralvenix::plugins
