#include "pantallas/Administrador/TarjetaGestion.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "UI/Puertos/PuertosPantallas.h"

namespace ralvenix {

TarjetaGestion::TarjetaGestion(const QString& titulo, const QString& subtitulo, std::function<void()> alTocar,
                               QWidget* padre)
    : QFrame(padre), titulo_(titulo), alTocar_(std::move(alTocar)) {
    const bool oscuro = temaOscuroActual();
    setObjectName(QStringLiteral("tarjetaGestion"));
    setFixedWidth(250);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#tarjetaGestion { background: %1; border: 2px solid %2; border-radius: 12px; }")
                      .arg(oscuro ? QStringLiteral("#262A3A") : QStringLiteral("#F7F5FF"),
                           oscuro ? QStringLiteral("#5C5F94") : QStringLiteral("#C5CAE9")));
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(16, 18, 16, 18);
    columna->setSpacing(6);
    auto* t = new QLabel(titulo);
    t->setTextFormat(Qt::PlainText);
    t->setAlignment(Qt::AlignCenter);
    t->setWordWrap(true);
    t->setStyleSheet(QStringLiteral("color: %1; font-size: 18px; font-weight: 700; background: transparent;")
                         .arg(oscuro ? "#ECEFF1" : "#212121"));
    auto* s = new QLabel(subtitulo);
    s->setTextFormat(Qt::PlainText);
    s->setAlignment(Qt::AlignCenter);
    s->setWordWrap(true);
    s->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; background: transparent;").arg(oscuro ? "#B0BEC5" : "#757575"));
    columna->addWidget(t);
    columna->addWidget(s);
}

void TarjetaGestion::tocar() {
    if (alTocar_) alTocar_();
}

void TarjetaGestion::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) tocar();
    QFrame::mouseReleaseEvent(evento);
}

}  // namespace ralvenix
