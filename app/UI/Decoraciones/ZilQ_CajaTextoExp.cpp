/*
 * Wraps one CajaTema between side margins, handed out through caja().
 */
#include "UI/Decoraciones/ZilQ_CajaTextoExp.h"

#include <QVBoxLayout>

namespace ralvenix {

ZilQ_CajaTextoExp::ZilQ_CajaTextoExp(Margenes margenes, const QString& texto, std::function<void()> alTocar,
                                     QWidget* padre)
    : QWidget(padre), caja_(new CajaTema(this)) {
    caja_->fijarTexto(texto);
    // Without a callback the box is given no tap handler.
    if (alTocar) caja_->alTocar(std::move(alTocar));
    // Takes spare width, while the height stays at the size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(margenes.izquierda, margenes.arriba, margenes.derecha, 0);
    c->addWidget(caja_);
}

}  // namespace ralvenix
