/*
 * Prints a PDF by rendering each page to an image and painting it on a QPrinter. imprimirPdf opens
 * the document first, so invalid data ends before the user is asked anything; it then proposes
 * printer settings, lets elegir_ change or refuse them, and paints page by page.
 */
#include "impresion/ImpresionQt.h"

#include <QPainter>
#include <QPrintDialog>

#include "renderizadorPdf/RenderizadorPdfQt.h"

namespace ralvenix::plugins {

namespace {

// Pages are drawn as images at this resolution: sharp on paper, and an A4 page stays a
// few tens of megabytes.
constexpr int kPuntosPorPulgada = 300;

}  // namespace

ImpresionQt::ImpresionQt(ElegirImpresora elegir) : elegir_(std::move(elegir)) {}

bool ImpresionQt::dialogoImpresion(QPrinter& impresora) {
    QPrintDialog dialogo(&impresora);
    return dialogo.exec() == QDialog::Accepted;
}

ResultadoImpresion ImpresionQt::imprimirPdf(const QByteArray& pdf, const QString& nombreTrabajo) {
    using Estado = ResultadoImpresion::Estado;
    const auto documento = RenderizadorPdfQt().abrir(pdf);
    if (!documento) return {Estado::fallido, QStringLiteral("El documento no es un PDF válido.")};

    QPrinter impresora(QPrinter::HighResolution);
    impresora.setResolution(kPuntosPorPulgada);
    impresora.setDocName(nombreTrabajo);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    // The first page alone sets the proposed orientation for the whole job.
    const QSizeF primera = documento->tamanoPagina(0);
    impresora.setPageOrientation(primera.width() > primera.height() ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    if (!elegir_(impresora)) return {Estado::cancelado, {}};

    QPainter pintor;
    if (!pintor.begin(&impresora)) return {Estado::fallido, QStringLiteral("No se pudo iniciar la impresión.")};
    for (int pagina = 0; pagina < documento->numeroPaginas(); ++pagina) {
        // begin has already opened the first sheet, so newPage is needed only between pages.
        if (pagina > 0) impresora.newPage();
        const QRect area = pintor.viewport();
        // A 600 × 800 page in a 2400 × 3000 area scales by 3.75, the smaller ratio, to 2250 ×
        // 3000.
        const QSize tamano = documento->tamanoPagina(pagina).scaled(area.size(), Qt::KeepAspectRatio).toSize();
        pintor.drawImage(QRect(area.topLeft(), tamano), documento->renderizarPagina(pagina, tamano));
    }
    if (!pintor.end()) return {Estado::fallido, QStringLiteral("La impresión no se completó.")};
    return {Estado::impreso, {}};
}

}  // namespace ralvenix::plugins
