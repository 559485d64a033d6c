#include "pantallas/NuevasPantallas/dietasClasicas/ArrastreParaActualizar.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace ralvenix {
namespace {

constexpr int kDistanciaArrastre = 80;

}  // namespace

ArrastreParaActualizar::ArrastreParaActualizar(QWidget* widget, QAbstractScrollArea* area, std::function<void()> accion)
    : QObject(area ? area->viewport() : widget), area_(area), accion_(std::move(accion)) {
    parent()->installEventFilter(this);
}

bool ArrastreParaActualizar::enLoAlto() const {
    return !area_ || area_->verticalScrollBar()->value() == area_->verticalScrollBar()->minimum();
}

bool ArrastreParaActualizar::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::Wheel:
            if (static_cast<QWheelEvent*>(evento)->angleDelta().y() > 0 && enLoAlto()) accion_();
            break;
        case QEvent::MouseButtonPress:
            inicio_ = static_cast<QMouseEvent*>(evento)->position().toPoint();
            break;
        case QEvent::MouseMove:
            if (inicio_ && enLoAlto() &&
                static_cast<QMouseEvent*>(evento)->position().toPoint().y() - inicio_->y() >= kDistanciaArrastre) {
                inicio_.reset();
                accion_();
            }
            break;
        case QEvent::MouseButtonRelease:
            inicio_.reset();
            break;
        default:
            break;
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace ralvenix
