#include "pantallas/menu/BarraInferior.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

BarraInferior::BarraInferior(std::vector<Item> items, std::function<void(int)> alElegir, QWidget* padre)
    : QWidget(padre), items_(std::move(items)), alElegir_(std::move(alElegir)) {
    setFixedHeight(kAlto);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    deslizar_.setDuration(200);
    deslizar_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&deslizar_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BarraInferior::fijarSeleccion(int indice) {
    if (indice == seleccion_) return;
    deslizar_.stop();
    if (!isVisible() || width() == 0) {  // nothing to slide from before the bar is laid out
        seleccion_ = indice;
        update();
        return;
    }
    deslizar_.setStartValue(QRectF(zonaItem(seleccion_)));
    deslizar_.setEndValue(QRectF(zonaItem(indice)));
    seleccion_ = indice;
    deslizar_.start();
}

bool BarraInferior::muestraEtiqueta() const {
    const QWidget* v = window();
    return v && v->width() > kAnchoMinimoEtiqueta;
}

QRect BarraInferior::zonaItem(int indice) const {
    const int n = static_cast<int>(items_.size());
    const int ancho = (width() - 16) / qMax(1, n);
    return QRect(8 + indice * ancho + 4, 8, ancho - 8, height() - 16);
}

void BarraInferior::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool oscuro = palette().color(QPalette::Window).lightness() < 128;
    QPainterPath fondo;
    fondo.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 22, 22);
    p.fillPath(fondo, oscuro ? QColor(0x24, 0x24, 0x24) : QColor(Qt::white));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.drawPath(fondo);
    const QRectF marca = deslizar_.state() == QAbstractAnimation::Running ? deslizar_.currentValue().toRectF()
                                                                          : QRectF(zonaItem(seleccion_));
    QPainterPath pildora;
    pildora.addRoundedRect(marca, 16, 16);
    p.fillPath(pildora, colorArgb(kVerdeMarca));
    const bool etiqueta = muestraEtiqueta();
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const QRect z = zonaItem(i);
        const bool elegido = i == seleccion_;
        const QColor color = elegido ? QColor(Qt::white) : colorArgb(kVerdeMarca);
        const QString texto = elegido && etiqueta ? items_[i].etiqueta : QString();
        const int anchoTexto = texto.isEmpty() ? 0 : QFontMetrics(f).horizontalAdvance(texto) + 8;
        const int x = z.center().x() - (26 + anchoTexto) / 2;
        p.drawPixmap(x, z.center().y() - 13, pixmapIcono(items_[i].icono, 26, color, devicePixelRatioF()));
        if (!texto.isEmpty()) {
            p.setFont(f);
            p.setPen(color);
            p.drawText(QRect(x + 34, z.top(), anchoTexto, z.height()), Qt::AlignVCenter, texto);
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(colorArgb(kVerdeMarca), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(zonaItem(seleccion_)).adjusted(-2, -2, 2, 2), 18, 18);
    }
}

void BarraInferior::mouseReleaseEvent(QMouseEvent* evento) {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (zonaItem(i).contains(evento->position().toPoint())) {
            if (alElegir_) alElegir_(i);
            return;
        }
}

void BarraInferior::keyPressEvent(QKeyEvent* evento) {
    const int n = static_cast<int>(items_.size());
    if (evento->key() == Qt::Key_Left && alElegir_)
        alElegir_((seleccion_ + n - 1) % n);
    else if (evento->key() == Qt::Key_Right && alElegir_)
        alElegir_((seleccion_ + 1) % n);
    else
        QWidget::keyPressEvent(evento);
}

}  // namespace ralvenix
