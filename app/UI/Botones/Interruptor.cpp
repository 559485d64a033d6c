#include "UI/Botones/Interruptor.h"

#include <QPainter>

#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

Interruptor::Interruptor(QWidget* padre) : QAbstractButton(padre) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void Interruptor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pista = QRectF(rect()).adjusted(2, 4, -2, -4);
    p.setPen(isChecked() ? Qt::NoPen : QPen(QColor(0x9E, 0x9E, 0x9E), 2));
    p.setBrush(isChecked() ? colorArgb(kVerdeMarca) : QColor(0x30, 0x30, 0x30, 40));
    p.drawRoundedRect(pista, pista.height() / 2, pista.height() / 2);
    const qreal d = isChecked() ? pista.height() - 6 : pista.height() - 10;
    const qreal x = isChecked() ? pista.right() - d - 3 : pista.left() + 5;
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? QColor(Qt::white) : QColor(0x9E, 0x9E, 0x9E));
    p.drawEllipse(QRectF(x, pista.center().y() - d / 2, d, d));
    if (hasFocus()) {
        p.setPen(QPen(colorArgb(kVerdeMarca), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
}

}  // namespace ralvenix
