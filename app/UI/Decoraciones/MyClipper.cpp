#include "UI/Decoraciones/MyClipper.h"

namespace ralvenix {

QPainterPath MyClipper::getClip(QSizeF t) {
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0, t.height());
    p.quadTo(t.width() * 0.58, t.height() * 0.44, t.width(), t.height() * 0.48);
    p.lineTo(t.width(), 0);
    p.closeSubpath();
    return p;
}

QPainterPath MyClipperv2::getClip(QSizeF t) {
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0, t.height());
    p.quadTo(t.width() * 0.4, t.height() * 0.3, t.width(), t.height() * 0.3);
    p.lineTo(t.width(), 0);
    p.closeSubpath();
    return p;
}

}  // namespace ralvenix
