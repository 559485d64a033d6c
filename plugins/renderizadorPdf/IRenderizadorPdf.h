#pragma once
// Turning the pages of a PDF document held in memory into images, for the PDF viewer and
// for printing.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <memory>

namespace ralvenix::plugins {

class IDocumentoPdf {
public:
    virtual ~IDocumentoPdf() = default;
    virtual int numeroPaginas() const = 0;
    // The page's size in points (1/72 inch); empty for a page that does not exist.
    virtual QSizeF tamanoPagina(int pagina) const = 0;
    // The page (counted from 0) drawn into an image of `tamano` pixels; a null image for a
    // page that does not exist.
    virtual QImage renderizarPagina(int pagina, QSize tamano) const = 0;
};

class IRenderizadorPdf {
public:
    virtual ~IRenderizadorPdf() = default;
    // Opens the document; null when the bytes are not a PDF that can be read.
    virtual std::unique_ptr<IDocumentoPdf> abrir(const QByteArray& pdf) const = 0;
};

}  // namespace ralvenix::plugins
