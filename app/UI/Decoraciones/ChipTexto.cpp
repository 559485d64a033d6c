#include "UI/Decoraciones/ChipTexto.h"

#include <QHBoxLayout>
#include <QLabel>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ChipTexto::ChipTexto(const QString& icono, QWidget* padre) : QWidget(padre), texto_(new QLabel(this)) {
    setObjectName(QStringLiteral("chipTexto"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#chipTexto { background: rgba(0,135,94,40); border-radius: 14px; }"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(10, 4, 12, 4);
    fila->addWidget(new EtiquetaIcono(icono, 18, colorArgb(kVerdeMarca), this));
    texto_->setTextFormat(Qt::PlainText);
    texto_->setMinimumWidth(40);
    fila->addWidget(texto_, 1);
}

void ChipTexto::fijarTexto(const QString& texto, const QColor& color) {
    completo_ = texto;
    texto_->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    texto_->setToolTip(texto);
    recortar();
}

void ChipTexto::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    recortar();
}

void ChipTexto::recortar() {
    texto_->setText(texto_->fontMetrics().elidedText(completo_, Qt::ElideRight, texto_->width()));
}

}  // namespace ralvenix
