#include "pantallas/cuenta/FondoCirculos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <array>

namespace ralvenix {
namespace {

struct Circulo {
    qreal x, y;    // centre, as fractions of the size
    qreal radio;   // fraction of the shorter side
    qreal dx, dy;  // drift (fractions) at the clock's end
    int reloj;     // which clock moves it
    qreal crece;   // radius change at the clock's end (fraction of the radius)
};

constexpr std::array<Circulo, 5> kCirculos{{
    {0.12, 0.18, 0.22, 0.05, 0.04, 1, 0.15},
    {0.88, 0.12, 0.16, -0.04, 0.06, 2, 0.0},
    {0.80, 0.82, 0.26, -0.06, -0.03, 1, 0.0},
    {0.18, 0.86, 0.14, 0.04, -0.05, 2, 0.2},
    {0.55, 0.50, 0.09, 0.06, 0.05, 1, 0.0},
}};

void configurar(QVariantAnimation& reloj, QWidget* w) {
    reloj.setStartValue(0.0);
    reloj.setEndValue(1.0);
    reloj.setDuration(5000);
    reloj.setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(&reloj, &QVariantAnimation::valueChanged, w, [w] { w->update(); });
    QObject::connect(&reloj, &QVariantAnimation::finished, w, [&reloj] {
        // Forward and back, without end.
        reloj.setDirection(reloj.direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                            : QAbstractAnimation::Forward);
        reloj.start();
    });
}

}  // namespace

FondoCirculos::FondoCirculos(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    configurar(reloj1_, this);
    configurar(reloj2_, this);
    reloj1_.start();
    QTimer::singleShot(2500, this, [this] { reloj2_.start(); });
}

FondoCirculos::~FondoCirculos() {
    reloj1_.stop();
    reloj2_.stop();
}

void FondoCirculos::pintar(QPainter& p, QSizeF t, qreal t1, qreal t2) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal lado = qMin(t.width(), t.height());
    for (const Circulo& c : kCirculos) {
        const qreal avance = c.reloj == 1 ? t1 : t2;
        const QPointF centro((c.x + c.dx * avance) * t.width(), (c.y + c.dy * avance) * t.height());
        const qreal r = c.radio * lado * (1.0 + c.crece * avance);
        QLinearGradient g(centro - QPointF(r, r), centro + QPointF(r, r));
        g.setColorAt(0, QColor(0xFF, 0x98, 0x00, 200));
        g.setColorAt(1, QColor(0xFF, 0xC1, 0x07, 150));
        p.setBrush(g);
        p.drawEllipse(centro, r, r);
    }
}

void FondoCirculos::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pintar(p, size(), reloj1_.currentValue().toReal(), reloj2_.currentValue().toReal());
}

}  // namespace ralvenix
