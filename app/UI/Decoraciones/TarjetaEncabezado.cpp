/*
 * Arranges the picture and a stretching column of texts in one box layout. colocar() fits the card
 * to a page and turns that same layout, so changing between row and column rebuilds nothing;
 * enFila() reads the direction back from it.
 */
#include "UI/Decoraciones/TarjetaEncabezado.h"

#include <QBoxLayout>

#include "UI/Decoraciones/RejillaTarjetas.h"
#include "UI/Decoraciones/TarjetaAccion.h"

namespace ralvenix {

TarjetaEncabezado::TarjetaEncabezado(const QString& nombreObjeto, QWidget* imagen, const QMargins& margenes,
                                     int espacio, int espacioTextos, QWidget* padre)
    : QWidget(padre) {
    setObjectName(nombreObjeto);
    setAttribute(Qt::WA_StyledBackground);
    fila_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    fila_->setContentsMargins(margenes);
    fila_->setSpacing(espacio);
    imagen->setParent(this);
    fila_->addWidget(imagen, 0, Qt::AlignCenter);
    textos_ = new QVBoxLayout;
    textos_->setSpacing(espacioTextos);
    fila_->addLayout(textos_, 1);
}

void TarjetaEncabezado::agregarTexto(QWidget* texto) {
    texto->setParent(this);
    textos_->addWidget(texto);
}

void TarjetaEncabezado::colocar(int anchoPagina, int tarjetas, bool enFila) {
    const int fila = tarjetas * TarjetaAccion::kAncho + (tarjetas - 1) * RejillaTarjetas::kSeparacion;
    // Three cards measure three card widths plus two gaps. A page of 300 allows at most 268, and
    // one narrower than 32 gives 0 instead of a negative width.
    setFixedWidth(qMax(0, qMin(anchoPagina - 32, fila)));
    fila_->setDirection(enFila ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

bool TarjetaEncabezado::enFila() const { return fila_->direction() == QBoxLayout::LeftToRight; }

}  // namespace ralvenix
