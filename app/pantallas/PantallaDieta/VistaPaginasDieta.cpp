#include "pantallas/PantallaDieta/VistaPaginasDieta.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ralvenix {
namespace {

// A drag shorter than this is a tap for the page's own controls.
constexpr int kUmbralArrastrePaginas = 12;

}  // namespace

VistaPaginasDieta::VistaPaginasDieta(QWidget* pagina0, QWidget* pagina1, std::function<void(double)> alMoverse,
                                     QWidget* padre)
    : QWidget(padre), paginas_{pagina0, pagina1}, alMoverse_(std::move(alMoverse)) {
    for (QWidget* p : paginas_) {
        p->setParent(this);
        p->installEventFilter(this);
    }
    animacion_ = new QVariantAnimation(this);
    animacion_->setDuration(kMilisegundos);
    animacion_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animacion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { fijarPosicion(v.toDouble()); });
}

bool VistaPaginasDieta::animando() const { return animacion_->state() == QAbstractAnimation::Running; }

void VistaPaginasDieta::irA(int pagina) {
    const double destino = std::clamp(pagina, 0, 1);
    if (animando() && animacion_->endValue().toDouble() == destino) return;
    animacion_->stop();
    if (posicion_ == destino) return;
    animacion_->setStartValue(posicion_);
    animacion_->setEndValue(destino);
    animacion_->start();
}

void VistaPaginasDieta::arrastrar(int dx) {
    animacion_->stop();
    const double ancho = std::max(1, width());
    fijarPosicion(std::clamp(posicion_ - dx / ancho, 0.0, 1.0));
}

void VistaPaginasDieta::soltar() { irA(static_cast<int>(std::lround(posicion_))); }

void VistaPaginasDieta::fijarPosicion(double posicion) {
    if (posicion == posicion_) return;
    posicion_ = posicion;
    colocar();
    if (alMoverse_) alMoverse_(posicion_);
}

void VistaPaginasDieta::colocar() {
    const int ancho = width();
    const int x = static_cast<int>(std::lround(-posicion_ * ancho));
    paginas_[0]->setGeometry(x, 0, ancho, height());
    paginas_[1]->setGeometry(x + ancho, 0, ancho, height());
}

void VistaPaginasDieta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    colocar();
}

void VistaPaginasDieta::mousePressEvent(QMouseEvent* evento) {
    xPresion_ = static_cast<int>(evento->position().x());
    arrastrando_ = false;
}

void VistaPaginasDieta::mouseMoveEvent(QMouseEvent* evento) {
    if (!(evento->buttons() & Qt::LeftButton)) return;
    const int x = static_cast<int>(evento->position().x());
    if (!arrastrando_ && std::abs(x - xPresion_) < kUmbralArrastrePaginas) return;
    arrastrando_ = true;
    arrastrar(x - xPresion_);
    xPresion_ = x;
}

void VistaPaginasDieta::mouseReleaseEvent(QMouseEvent*) {
    if (arrastrando_) soltar();
    arrastrando_ = false;
}

void VistaPaginasDieta::wheelEvent(QWheelEvent* evento) {
    const int dx = evento->angleDelta().x();
    if (dx == 0) {
        evento->ignore();  // vertical: the column scrolls
        return;
    }
    rueda_ += dx;
    if (std::abs(rueda_) >= 120) {
        irA(rueda_ < 0 ? 1 : 0);
        rueda_ = 0;
    }
    evento->accept();
}

// A drag that starts on a page's own content (a label, a table) turns the view too.
bool VistaPaginasDieta::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Wheel) {
        auto* rueda = static_cast<QWheelEvent*>(evento);
        if (rueda->angleDelta().x() != 0) {
            wheelEvent(rueda);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace ralvenix
