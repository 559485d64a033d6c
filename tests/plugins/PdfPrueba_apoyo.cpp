/*
 * Draws a PDF in memory with Qt's own writer, painting each page edge to edge in its colour.
 */
#include "plugins/PdfPrueba.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace ralvenix::plugins::prueba {

QByteArray pdfDePrueba(const QList<QColor>& colores, bool apaisado) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and then the writer end with this block, finishing the PDF before the bytes
        // are returned.
        QPdfWriter escritor(&buffer);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        escritor.setPageOrientation(apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
        escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter pintor(&escritor);
        for (qsizetype i = 0; i < colores.size(); ++i) {
            // The first page already exists.
            if (i > 0) escritor.newPage();
            pintor.fillRect(pintor.viewport(), colores[i]);
        }
    }
    return bytes;
}

}  // namespace ralvenix::plugins::prueba
