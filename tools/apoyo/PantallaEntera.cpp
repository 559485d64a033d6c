#include "apoyo/PantallaEntera.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

namespace ralvenix::pruebas {

namespace {

// "Padre/Hijo/QLabel" up to the window: enough to find the widget in the screen's code.
QString ruta(const QWidget* w, const QWidget* ventana) {
    QStringList partes;
    for (; w && w != ventana; w = w->parentWidget())
        partes.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return partes.join(QLatin1Char('/'));
}

bool esRico(const QLabel& etiqueta) {
    return etiqueta.textFormat() == Qt::RichText ||
           (etiqueta.textFormat() == Qt::AutoText && Qt::mightBeRichText(etiqueta.text()));
}

// The width the label's text needs on one line per paragraph.
int anchoDelTexto(const QLabel& etiqueta) {
    if (esRico(etiqueta)) {
        QTextDocument documento;
        documento.setDefaultFont(etiqueta.font());
        documento.setDocumentMargin(0);
        documento.setHtml(etiqueta.text());
        return static_cast<int>(documento.idealWidth());
    }
    int ancho = 0;
    for (const QString& linea : etiqueta.text().split(QLatin1Char('\n')))
        ancho = std::max(ancho, etiqueta.fontMetrics().horizontalAdvance(linea));
    return ancho;
}

QString defectoDeEtiqueta(const QLabel& etiqueta) {
    const QString texto = etiqueta.text();
    if (texto.trimmed().isEmpty() || texto.endsWith(QChar(0x2026))) return {};
    const QRect caja = etiqueta.contentsRect().adjusted(etiqueta.margin(), etiqueta.margin(), -etiqueta.margin(),
                                                          -etiqueta.margin());
    if (!etiqueta.wordWrap()) {
        const int ancho = anchoDelTexto(etiqueta);
        // One pixel of rounding between the metrics and the layout.
        if (ancho > caja.width() + 1)
            return QStringLiteral("texto de %1 px en una caja de %2 px").arg(ancho).arg(caja.width());
        return {};
    }
    // A word that alone is wider than the box is cut even when the label wraps.
    if (!esRico(etiqueta)) {
        int palabra = 0;
        // Lines break at white space and at zero-width spaces (break points put in long paths).
        for (const QString& p : texto.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")), Qt::SkipEmptyParts))
            palabra = std::max(palabra, etiqueta.fontMetrics().horizontalAdvance(p));
        if (palabra > caja.width() + 1)
            return QStringLiteral("palabra de %1 px en una caja de %2 px").arg(palabra).arg(caja.width());
    }
    const int alto = etiqueta.heightForWidth(etiqueta.width());
    if (alto > etiqueta.height() + 1)
        return QStringLiteral("texto de %1 px de alto en una caja de %2 px").arg(alto).arg(etiqueta.height());
    return {};
}

}  // namespace

std::vector<QString> defectosPantallaEntera(QWidget* ventana) {
    std::vector<QString> defectos;
    for (QAbstractScrollArea* area : ventana->findChildren<QAbstractScrollArea*>())
        if (area->isVisible() && area->horizontalScrollBar()->isVisible())
            defectos.push_back(QStringLiteral("barra horizontal en %1").arg(ruta(area, ventana)));
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        if (!etiqueta->isVisible()) continue;
        const QString defecto = defectoDeEtiqueta(*etiqueta);
        if (!defecto.isEmpty())
            defectos.push_back(QStringLiteral("\"%1\" cortado (%2) en %3")
                                   .arg(etiqueta->text().left(60), defecto, ruta(etiqueta, ventana)));
    }
    return defectos;
}

}  // namespace ralvenix::pruebas
