#include "renderizadorPdf/RenderizadorPdfQt.h"

#include <QBuffer>
#include <QPdfDocument>

namespace ralvenix::plugins {

namespace {

class DocumentoPdfQt : public IDocumentoPdf {
public:
    explicit DocumentoPdfQt(const QByteArray& pdf) : bytes_(pdf) {
        buffer_.setBuffer(&bytes_);
        buffer_.open(QIODevice::ReadOnly);
        documento_.load(&buffer_);
    }

    bool valido() const { return documento_.status() == QPdfDocument::Status::Ready && documento_.pageCount() > 0; }

    int numeroPaginas() const override { return documento_.pageCount(); }

    QSizeF tamanoPagina(int pagina) const override {
        return existe(pagina) ? documento_.pagePointSize(pagina) : QSizeF();
    }

    QImage renderizarPagina(int pagina, QSize tamano) const override {
        if (!existe(pagina) || tamano.isEmpty()) return {};
        return documento_.render(pagina, tamano);
    }

private:
    bool existe(int pagina) const { return pagina >= 0 && pagina < documento_.pageCount(); }

    // The document reads from the buffer while it lives, so both stay with it.
    QByteArray bytes_;
    QBuffer buffer_;
    // Rendering changes no state of the document, but Qt PDF's render() is not const.
    mutable QPdfDocument documento_;
};

}  // namespace

std::unique_ptr<IDocumentoPdf> RenderizadorPdfQt::abrir(const QByteArray& pdf) const {
    auto documento = std::make_unique<DocumentoPdfQt>(pdf);
    if (!documento->valido()) return nullptr;
    return documento;
}

}  // namespace ralvenix::plugins
