#include "UI/Decoraciones/FondoConVelo.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include "UI/Decoraciones/DegradadoEncabezado.h"
#include "UI/Recursos/Recursos.h"

namespace ralvenix {

void FondoConVelo::pintar(QPainter& p, const QWidget& widget) {
    const qreal escala = widget.devicePixelRatioF();
    if (compuesto_.deviceIndependentSize().toSize() != widget.size() || compuesto_.devicePixelRatio() != escala)
        compuesto_ = compartido(widget.size(), escala);
    p.drawPixmap(QPoint(0, 0), compuesto_);
}

QPixmap FondoConVelo::compartido(const QSize& tamano, qreal escala) const {
    // Every screen that opens has its own band of the same size and veil, and a band going back
    // to a size it had (the window restored, the editor back across its breakpoint) finds what
    // it composed then: both take the picture from the program's pixmap cache.
    const QString clave = QStringLiteral("ralvenix.fondoConVelo.%1x%2@%3.%4.%5")
                              .arg(tamano.width())
                              .arg(tamano.height())
                              .arg(escala)
                              .arg(quint64(velo_.arriba.rgba64()))
                              .arg(quint64(velo_.abajo.rgba64()));
    QPixmap r;
    if (QPixmapCache::find(clave, &r)) return r;
    r = componer(tamano, escala);
    QPixmapCache::insert(clave, r);
    return r;
}

QPixmap FondoConVelo::componer(const QSize& tamano, qreal escala) const {
    if (tamano.isEmpty()) return {};
    // Composed as an image: the pixmap made from it is opaque when the picture covers the whole
    // band, and an opaque pixmap is copied on each repaint instead of blended.
    QImage compuesto(tamano * escala, QImage::Format_ARGB32_Premultiplied);
    compuesto.setDevicePixelRatio(escala);
    compuesto.fill(Qt::transparent);
    QPainter p(&compuesto);
    const QRectF zona(QPointF(0, 0), QSizeF(tamano));
    static const QPixmap fondo(rutaRecurso(QStringLiteral("images/fondos/ImangenFondoV1.png")));
    if (!fondo.isNull()) {
        const QSize cubierta = fondo.size().scaled(tamano, Qt::KeepAspectRatioByExpanding);
        QPixmap escalada = fondo.scaled(cubierta * escala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        escalada.setDevicePixelRatio(escala);
        const int y = (tamano.height() - cubierta.height()) * 6 / 10;
        p.drawPixmap(QPoint((tamano.width() - cubierta.width()) / 2, y), escalada);
    } else {
        p.fillRect(zona, degradadoEncabezado(zona));
    }
    QLinearGradient velo(zona.topLeft(), zona.bottomLeft());
    velo.setColorAt(0, velo_.arriba);
    velo.setColorAt(1, velo_.abajo);
    p.fillRect(zona, velo);
    p.end();
    return QPixmap::fromImage(std::move(compuesto));
}

}  // namespace ralvenix
