#include "UI/Decoraciones/TarjetaAccion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

TarjetaAccion::TarjetaAccion(const QString& titulo, const QString& descripcion, const QString& icono,
                             std::uint32_t color, std::function<void()> accion, QWidget* padre)
    : QAbstractButton(padre), titulo_(titulo), conAccion_(static_cast<bool>(accion)) {
    setText(titulo);
    setFocusPolicy(conAccion_ ? Qt::StrongFocus : Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    if (conAccion_) {
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [f = std::move(accion)] { f(); });
    }
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(16, 16, 16, 16);
    fila->setSpacing(14);
    auto* baldosa = new QLabel(this);
    baldosa->setFixedSize(48, 48);
    baldosa->setAlignment(Qt::AlignCenter);
    QColor fondo = colorArgb(color);
    fondo.setAlpha(40);
    baldosa->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;").arg(fondo.name(QColor::HexArgb)));
    baldosa->setPixmap(pixmapIcono(icono, 28, colorArgb(color), 2.0));
    fila->addWidget(baldosa, 0, Qt::AlignTop);
    columna_ = new QVBoxLayout;
    columna_->setSpacing(4);
    tituloEtiqueta_ = new QLabel(titulo, this);
    tituloEtiqueta_->setTextFormat(Qt::PlainText);
    tituloEtiqueta_->setWordWrap(true);
    descripcion_ = new QLabel(descripcion, this);
    descripcion_->setTextFormat(Qt::PlainText);
    descripcion_->setWordWrap(true);
    columna_->addWidget(tituloEtiqueta_);
    columna_->addWidget(descripcion_);
    fila->addLayout(columna_, 1);
    setFixedWidth(kAncho);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
}

void TarjetaAccion::agregarControl(QWidget* control, Qt::Alignment alineacion) {
    control->setParent(this);
    columna_->addSpacing(6);
    columna_->addWidget(control, 0, alineacion);
    updateGeometry();
}

OpcionesBotonSimple TarjetaAccion::opcionesBotonDelAncho(std::uint32_t fondo, const QString& icono) {
    OpcionesBotonSimple o;
    o.ancho = kAncho;
    o.colorFondo = fondo;
    o.colorText = 0xFFFFFFFF;
    o.fontWeight = 600;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = icono;
    return o;
}

QSize TarjetaAccion::sizeHint() const { return {kAncho, layout()->heightForWidth(kAncho)}; }

void TarjetaAccion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool oscuro = tema_ && tema_->oscuro();
    QColor fondo = oscuro ? QColor(0x1F, 0x23, 0x28) : QColor(Qt::white);
    if (conAccion_ && (isDown() || underMouse())) fondo = fondo.darker(oscuro ? 80 : 104);
    p.setPen(QPen(hasFocus() ? colorArgb(kVerdeMarca) : (oscuro ? QColor(0x33, 0x38, 0x3F) : QColor(0xE0, 0xE0, 0xE0)),
                  hasFocus() ? 2 : 1));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
}

void TarjetaAccion::aplicarTema(bool oscuro) {
    tituloEtiqueta_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 17px; font-weight: 600;").arg(colorTextoTema(oscuro).name()));
    descripcion_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px;").arg(oscuro ? QStringLiteral("#BBBBBB") : QStringLiteral("#555555")));
    update();
}

}  // namespace ralvenix
