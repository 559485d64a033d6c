/*
 * Gives a plain-text label a border, an optional tint and a tap callback, which runs when the left
 * button is released.
 */
#include "pantallas/Productores/Mediciones/CeldaMedicion.h"

#include <QMouseEvent>

namespace ralvenix {

CeldaMedicion::CeldaMedicion(const QString& texto, std::function<void()> alTocar, QWidget* padre)
    : QLabel(texto, padre), alTocar_(std::move(alTocar)) {
    // Texts with characters such as "<" show as typed, since the label never tries to read them as
    // markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setMinimumHeight(40);
    if (alTocar_) setCursor(Qt::PointingHandCursor);
}

void CeldaMedicion::fijarTinte(std::optional<QColor> fondo, QColor texto, bool negrita) {
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid #9E9E9E; padding: 6px; font-size: 15px; color: %1; %2 %3 }")
                      .arg(texto.name(), fondo ? QStringLiteral("background: %1;").arg(fondo->name()) : QString(),
                           negrita ? QStringLiteral("font-weight: 700;") : QString()));
}

void CeldaMedicion::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    // A press dragged off the cell and released outside counts as cancelled, so the position is
    // checked too.
    if (alTocar_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) alTocar_();
}

}  // namespace ralvenix
