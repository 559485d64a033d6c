#include "UI/Decoraciones/DegradadoEncabezado.h"

#include <QPainter>
#include <QPainterPath>

namespace ralvenix {

QLinearGradient degradadoEncabezado(const QRectF& zona) {
    QLinearGradient degradado(zona.topLeft(), zona.bottomRight());
    degradado.setColorAt(0, QColor(0x1B, 0x5E, 0x20));
    degradado.setColorAt(1, QColor(0x43, 0xA0, 0x47));
    return degradado;
}

void pintarCajaEncabezado(QPainter& p, const QRectF& zona) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(zona, 20, 20);
    p.fillPath(forma, degradadoEncabezado(zona));
}

}  // namespace ralvenix
