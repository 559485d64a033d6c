/*
 * Sets a bordered box of fixed size inside the given margins, with the picture as its child.
 */
#include "UI/Decoraciones/ZilQ_CajaIcono.h"

#include <QVBoxLayout>

#include "UI/Tema/ImagenTema.h"

namespace ralvenix {

ZilQ_CajaIcono::ZilQ_CajaIcono(Margenes margenes, const QString& imagen, QWidget* padre) : QWidget(padre) {
    auto* caja = new CajaTema(this);
    caja->setFixedSize(66, 49);
    caja->fijarFondo(false);
    caja->fijarBorde(true);
    auto* dibujo = new ImagenTema(imagen, QSize(30, 30), caja);
    // No layout holds the picture, so it is placed by hand: 30 wide in 66 starts at x = 18.
    dibujo->move((caja->width() - dibujo->width()) / 2, (caja->height() - dibujo->height()) / 2);
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(margenes.izquierda, margenes.arriba, margenes.derecha, margenes.abajo);
    c->addWidget(caja);
}

}  // namespace ralvenix
