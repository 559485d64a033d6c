#include "UI/Decoraciones/CajaTema.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "UI/Colores/Colores.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

CajaTema::CajaTema(QWidget* padre) : QWidget(padre) {
    setFixedHeight(49);
    tema_ = std::make_unique<SeguidorTema>([this](bool) { update(); });
}

void CajaTema::fijarTexto(const QString& texto, int tamano, int peso) {
    texto_ = texto;
    tamano_ = tamano;
    peso_ = peso;
    update();
}

void CajaTema::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    if (conFondo_) p.fillPath(forma, colorArgb(colores::cajaDelTema(tema_->oscuro())));
    if (borde_) {
        p.setPen(QPen(colorArgb(colores::grisObscuro), 1));
        p.drawPath(forma);
    }
    if (!texto_.isEmpty()) {
        QFont f = font();
        f.setPixelSize(tamano_);
        f.setWeight(static_cast<QFont::Weight>(peso_));
        p.setFont(f);
        p.setPen(colorTextoTema(tema_->oscuro()));
        p.drawText(rect(), Qt::AlignCenter, texto_);
    }
}

void CajaTema::mouseReleaseEvent(QMouseEvent* evento) {
    if (alTocar_ && rect().contains(evento->position().toPoint())) alTocar_();
    QWidget::mouseReleaseEvent(evento);
}

QWidget* conMargenes(QWidget* caja, Margenes m, QWidget* padre) {
    auto* envoltura = new QWidget(padre);
    auto* c = new QVBoxLayout(envoltura);
    c->setContentsMargins(m.izquierda, m.arriba, m.derecha, m.abajo);
    c->addWidget(caja);
    return envoltura;
}

}  // namespace ralvenix
