#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BotonesPintadosFila.h"

#include <QFontMetrics>
#include <QPainter>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"

namespace ralvenix::editorDieta {
namespace {

constexpr int kIconoTira = 16;

}  // namespace

// ---------------------------------------------------------------- figure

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

// ---------------------------------------------------------------- restriction strip

BotonTiraFila::BotonTiraFila(const QString& icono, const QColor& colorIconos, const QColor& colorTexto,
                             QWidget* padre)
    : QPushButton(padre),
      icono_(icono),
      colorIconos_(colorIconos),
      colorTexto_(colorTexto),
      fuente_(fuenteFila(font(), 11, 400)) {
    setFlat(true);
}

void BotonTiraFila::fijarTexto(const QString& texto) {
    if (texto == texto_) return;
    texto_ = texto;
    setAccessibleName(texto_);
    update();
}

void BotonTiraFila::paintEvent(QPaintEvent* evento) {
    QPushButton::paintEvent(evento);
    // Icon, text and chevron in a row inside margins of 6 × 2, 6 apart, icons centred.
    const QRect caja = rect().adjusted(6, 2, -6, -2);
    const int yIcono = caja.top() + (caja.height() - kIconoTira) / 2;
    const qreal escala = devicePixelRatioF();
    QPainter p(this);
    p.drawPixmap(caja.left(), yIcono, pixmapIcono(icono_, kIconoTira, colorIconos_, escala));
    p.drawPixmap(caja.right() + 1 - kIconoTira, yIcono,
                 pixmapIcono(QStringLiteral("chevron_right"), kIconoTira, colorIconos_, escala));
    const QRect texto(caja.left() + kIconoTira + 6, caja.top(), caja.width() - 2 * (kIconoTira + 6), caja.height());
    p.setFont(fuente_);
    p.setPen(colorTexto_);
    p.setClipRect(texto);
    p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, texto_);
}

}  // namespace ralvenix::editorDieta
