#include "UI/Decoraciones/BarraSuperior.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "UI/Marco/Marco.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

BarraSuperior::BarraSuperior(QWidget* pantalla, std::optional<std::uint32_t> relleno)
    : QWidget(pantalla), relleno_(relleno) {
    setFixedHeight(kAlto);
    fila_ = new QHBoxLayout(this);
    fila_->setContentsMargins(8, 4, 12, 4);
    volver_ = new QToolButton(this);
    volver_->setIconSize(QSize(28, 28));
    volver_->setAutoRaise(true);
    volver_->setCursor(Qt::PointingHandCursor);
    volver_->setToolTip(QStringLiteral("Volver"));
    volver_->setObjectName(QStringLiteral("volver"));  // Escape presses it (Marco)
    alVolver_ = connect(volver_, &QToolButton::clicked, this, [pantalla] { cerrarPantalla(pantalla); });
    fila_->addWidget(volver_);
    fila_->addStretch(1);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
}

void BarraSuperior::fijarAlVolver(std::function<void()> volver) {
    disconnect(alVolver_);
    alVolver_ = connect(volver_, &QToolButton::clicked, this, std::move(volver));
}

void BarraSuperior::fijarImagenDeFondo(VeloBanda velo) {
    fondo_.emplace(velo);
    volver_->setAutoRaise(false);
    volver_->setFixedSize(40, 40);
    volver_->setIconSize(QSize(22, 22));
    volver_->setStyleSheet(QStringLiteral("QToolButton { background: rgba(0, 0, 0, 89); border: none; border-radius: 20px; }"));
    update();
}

void BarraSuperior::agregarTitulo(QWidget* titulo) {
    titulo->setParent(this);
    fila_->insertWidget(1, titulo);
}

void BarraSuperior::agregarAccion(QWidget* accion) {
    accion->setParent(this);
    fila_->addWidget(accion);
}

void BarraSuperior::paintEvent(QPaintEvent*) {
    if (!relleno_) return;
    QPainter p(this);
    p.fillRect(rect(), colorArgb(*relleno_));
    if (fondo_) fondo_->pintar(p, *this);
}

void BarraSuperior::aplicarTema(bool oscuro) {
    volver_->setIcon(iconoDe(QStringLiteral("arrow_back"), 28, relleno_ ? QColor(Qt::white) : colorTextoTema(oscuro)));
}

}  // namespace ralvenix
