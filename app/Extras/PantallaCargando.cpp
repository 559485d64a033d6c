#include "Extras/PantallaCargando.h"

#include "UI/Decoraciones/IndicadorGiratorio.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ralvenix {

PantallaCargando::PantallaCargando(QWidget* padre, int opacidadPorCiento, QColor colorIndicador)
    : QWidget(padre), opacidad_(opacidadPorCiento), colorIndicador_(colorIndicador) {
    setFocusPolicy(Qt::StrongFocus);
    if (padre) {
        padre->installEventFilter(this);
        setGeometry(padre->rect());
    }
    reloj_.setInterval(16);
    QObject::connect(&reloj_, &QTimer::timeout, this, [this] {
        ++pasos_;
        // Only the arc moves: repainting the whole layer would repaint the whole screen under
        // it on every frame, and keep the UI thread busy while the work it waits for runs.
        update(cajaIndicador().toAlignedRect().adjusted(-2, -2, 2, 2));
    });
    hide();
}

void PantallaCargando::fijarVisible(bool visible) {
    if (visible) {
        if (parentWidget()) setGeometry(parentWidget()->rect());
        QWidget* enfocado = window()->focusWidget();
        if (enfocado != this && !isVisible()) enfocadoAntes_ = enfocado;
        show();
        raise();
        setFocus();  // keys meant for the form below land here
        reloj_.start();
    } else {
        const bool teniaFoco = window()->focusWidget() == this;
        reloj_.stop();
        hide();
        if (teniaFoco && enfocadoAntes_ && enfocadoAntes_->isVisible()) enfocadoAntes_->setFocus();
        enfocadoAntes_.clear();
    }
}

bool PantallaCargando::focusNextPrevChild(bool siguiente) {
    // While shown, Tab would walk on to the controls it covers.
    if (isVisible()) return true;
    return QWidget::focusNextPrevChild(siguiente);
}

bool PantallaCargando::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void PantallaCargando::mousePressEvent(QMouseEvent* e) { e->accept(); }
void PantallaCargando::keyPressEvent(QKeyEvent* e) { e->accept(); }

QRectF PantallaCargando::cajaIndicador() const {
    constexpr int kLado = 44;
    return {width() / 2.0 - kLado / 2.0, height() / 2.0 - kLado / 2.0, kLado, kLado};
}

void PantallaCargando::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, opacidad_ * 255 / 100));
    pintarArcoGiratorio(p, cajaIndicador(), colorIndicador_, 4, pasos_);
}

}  // namespace ralvenix
