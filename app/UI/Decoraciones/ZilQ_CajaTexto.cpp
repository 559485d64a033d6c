/*
 * Wraps one CajaTema, which caja() hands out for later changes.
 */
#include "UI/Decoraciones/ZilQ_CajaTexto.h"

#include <QVBoxLayout>

namespace ralvenix {

ZilQ_CajaTexto::ZilQ_CajaTexto(Margenes margenes, const QString& texto, bool negrita, int ancho, QWidget* padre)
    : QWidget(padre), caja_(new CajaTema(this)) {
    caja_->setFixedWidth(ancho);
    caja_->fijarTexto(texto, 16, negrita ? 700 : 400);
    auto* c = new QVBoxLayout(this);
    // Of the given margins, the top one alone is applied here.
    c->setContentsMargins(0, margenes.arriba, 0, 0);
    c->addWidget(caja_);
}

}  // namespace ralvenix
