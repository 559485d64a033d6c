#include "UI/Herramientas/PinturaEnCache.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>
#include <cmath>

namespace ralvenix {
namespace {

// Whether a picture painted apart and copied to `destino` gives the very pixels painting
// it there would: a whole scale, a corner on a whole device pixel, plain composition.
bool copiaExacta(const QPainter& p, QPoint destino, qreal escala) {
    const QTransform& t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != escala || t.m22() != escala) return false;
    if (escala != std::round(escala)) return false;
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0) return false;
    const QPointF esquina = t.map(QPointF(destino));
    return esquina.x() == std::round(esquina.x()) && esquina.y() == std::round(esquina.y());
}

}  // namespace

void pintarConCache(QPainter& p, QPoint destino, QSize tamano, const QString& clave,
                    const std::function<void(QPainter&)>& pintar) {
    if (tamano.isEmpty()) return;
    const qreal escala = p.device()->devicePixelRatioF();
    if (!copiaExacta(p, destino, escala)) {
        p.save();
        p.translate(destino);
        pintar(p);
        p.restore();
        return;
    }
    const QString llave =
        QStringLiteral("%1:%2x%3@%4").arg(clave).arg(tamano.width()).arg(tamano.height()).arg(escala);
    QPixmap imagen;
    if (!QPixmapCache::find(llave, &imagen)) {
        imagen = QPixmap(tamano * escala);
        imagen.setDevicePixelRatio(escala);
        imagen.fill(Qt::transparent);
        QPainter q(&imagen);
        q.setRenderHints(p.renderHints());
        pintar(q);
        q.end();
        QPixmapCache::insert(llave, imagen);
    }
    p.drawPixmap(destino, imagen);
}

}  // namespace ralvenix
