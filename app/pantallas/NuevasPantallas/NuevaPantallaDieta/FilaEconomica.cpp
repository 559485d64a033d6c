#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaEconomica.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EtiquetaEnvuelta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {

FilaEconomica::FilaEconomica(const FilaDato& fila, bool oscuro, std::function<void()> alTocar, QWidget* padre)
    : QWidget(padre), fila_(fila), oscuro_(oscuro), alTocar_(std::move(alTocar)) {
    if (fila_.grupo) {
        auto* caja = new QHBoxLayout(this);
        caja->setContentsMargins(12, 6, 12, 6);
        etiqueta_ = etiquetaPlana(QString::fromStdString(fila_.etiqueta).toUpper(), 11, 700, this);
        caja->addWidget(etiqueta_);
        colorear();
        return;
    }
    setMinimumHeight(48);
    caja_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    caja_->setContentsMargins(12, 6, 12, 6);
    caja_->setSpacing(6);
    etiqueta_ = new EtiquetaEnvuelta(QString::fromStdString(fila_.etiqueta), 12, 400, this);
    valor_ = etiquetaPlana(QString::fromStdString(fila_.valor), fila_.destacado ? 16 : 14, 700, this);
    valor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja_->addWidget(etiqueta_, 5);
    caja_->addWidget(valor_, 4);
    if (fila_.editor) {
        caja_->addWidget(new EtiquetaIcono(QStringLiteral("edit"), 16, colorTextoSuave(oscuro_), this));
        setCursor(Qt::PointingHandCursor);
    }
    colorear();
}

void FilaEconomica::fijar(const FilaDato& fila) {
    const bool cambioColor = fila.negativo != fila_.negativo || fila.destacado != fila_.destacado;
    fila_ = fila;
    if (valor_) valor_->setText(QString::fromStdString(fila_.valor));
    if (cambioColor) colorear();
}

QString FilaEconomica::valorMostrado() const { return valor_ ? valor_->text() : QString(); }

void FilaEconomica::colorear() {
    if (fila_.grupo) {
        colorearTexto(etiqueta_, colorTextoSuave(oscuro_));
        update();
        return;
    }
    QString color = colorTextoTema(oscuro_).name();
    if (fila_.destacado) color = (fila_.negativo ? colorRojo() : colorVerde()).name();
    colorearTexto(valor_, QColor(color));
    colorearTexto(etiqueta_, fila_.destacado ? QColor(color) : colorTextoTema(oscuro_));
    QFont f = etiqueta_->font();
    f.setBold(fila_.destacado);
    etiqueta_->setFont(f);
    update();
}

void FilaEconomica::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (!caja_) return;
    // The desktop has no separate text scale, so the width alone decides.
    const bool apilar = width() < 280;
    if (apilar == apilada_) return;
    apilada_ = apilar;
    caja_->setDirection(apilar ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    valor_->setAlignment((apilar ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void FilaEconomica::mouseReleaseEvent(QMouseEvent* evento) {
    if (alTocar_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) alTocar_();
}

void FilaEconomica::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fondo(Qt::transparent);
    if (fila_.grupo)
        fondo = oscuro_ ? QColor(0x2C, 0x32, 0x38) : QColor(0xF1, 0xF3, 0xF4);
    else if (fila_.destacado)
        fondo = fila_.negativo ? QColor(0xC6, 0x28, 0x28, 30) : QColor(0x2E, 0x7D, 0x32, 30);
    else if (fila_.editor)
        fondo = QColor(0x00, 0x87, 0x5E, oscuro_ ? 22 : 12);
    p.fillRect(rect(), fondo);
}

}  // namespace ralvenix::editorDieta
