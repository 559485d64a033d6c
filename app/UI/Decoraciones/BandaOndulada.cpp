#include "UI/Decoraciones/BandaOndulada.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "UI/Decoraciones/MyClipper.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

BandaOndulada::BandaOndulada(const QString& titulo, const QString& imagen, bool esIcono, QWidget* padre)
    : QWidget(padre), colorClaro_(kVerdeMarca) {
    auto* c = new QVBoxLayout(this);
    // The picture and title keep to the band's upper part: the wave rises to half the
    // band's height under the title's right end.
    c->setContentsMargins(16, 16, 16, 0);
    c->addStretch(1);
    auto* dibujo = new QLabel(this);
    dibujo->setPixmap(esIcono ? pixmapIcono(imagen, 64, Qt::white, 2.0)
                              : imagenRecurso(imagen, QSize(72, 72), QColor(Qt::white)));
    dibujo->setAlignment(Qt::AlignCenter);
    titulo_ = new QLabel(titulo, this);
    titulo_->setTextFormat(Qt::PlainText);
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setWordWrap(true);
    titulo_->setStyleSheet(QStringLiteral("color: white; font-size: 26px; font-weight: 600;"));
    c->addWidget(dibujo);
    c->addWidget(titulo_);
    c->addStretch(4);
    tema_ = std::make_unique<SeguidorTema>([this](bool) { update(); });
}

void BandaOndulada::fijarTitulo(const QString& titulo) { titulo_->setText(titulo); }

void BandaOndulada::fijarColorClaro(std::uint32_t argb) {
    colorClaro_ = argb;
    update();
}

void BandaOndulada::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(MyClipper::getClip(size()), tema_->oscuro() ? QColor(Qt::black) : colorArgb(colorClaro_));
}

}  // namespace ralvenix
