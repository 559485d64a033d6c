#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BotonDatoFila.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"

namespace ralvenix::editorDieta {

BotonDatoFila::BotonDatoFila(const QString& etiqueta, const QColor& colorEtiqueta, const QColor& colorValor,
                             Qt::Alignment alineacion, QWidget* padre)
    : QPushButton(padre),
      etiqueta_(etiqueta),
      colorEtiqueta_(colorEtiqueta),
      colorValor_(colorValor),
      fuenteEtiqueta_(fuenteFila(font(), 10, 600)),
      fuenteValor_(fuenteFila(font(), 13, 700)),
      alineacion_(alineacion) {
    setFlat(true);
    setAccessibleName(etiqueta_);
}

void BotonDatoFila::fijarValor(const QString& valor) {
    if (valor == valor_) return;
    valor_ = valor;
    setAccessibleDescription(valor_);
    update();
}

void BotonDatoFila::paintEvent(QPaintEvent* evento) {
    QPushButton::paintEvent(evento);  // the flat button without text: pressed, hover, focus
    // Caption and value one under the other inside margins of 6 × 4, the height left over
    // shared between them, each text at the top of its share.
    const QRect caja = rect().adjusted(6, 4, -6, -4);
    const int altoEtiqueta = QFontMetrics(fuenteEtiqueta_).height();
    const int altoValor = QFontMetrics(fuenteValor_).height();
    const int sobra = std::max(0, caja.height() - altoEtiqueta - altoValor);
    const int arriba = altoEtiqueta + sobra / 2;
    const Qt::Alignment a = alineacion_ | Qt::AlignTop;
    QPainter p(this);
    p.setFont(fuenteEtiqueta_);
    p.setPen(colorEtiqueta_);
    p.drawText(QRect(caja.left(), caja.top(), caja.width(), arriba), a, etiqueta_);
    p.setFont(fuenteValor_);
    p.setPen(colorValor_);
    p.drawText(QRect(caja.left(), caja.top() + arriba, caja.width(), caja.height() - arriba), a, valor_);
}

}  // namespace ralvenix::editorDieta
