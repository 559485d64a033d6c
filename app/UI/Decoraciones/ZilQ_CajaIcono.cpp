#include "UI/Decoraciones/ZilQ_CajaIcono.h"

#include <QLabel>
#include <QVBoxLayout>

#include "UI/Recursos/Recursos.h"

namespace ralvenix {

ZilQ_CajaIcono::ZilQ_CajaIcono(Margenes margenes, const QString& imagen, QWidget* padre) : QWidget(padre) {
    auto* caja = new CajaTema(this);
    caja->setFixedSize(66, 49);
    caja->fijarFondo(false);
    caja->fijarBorde(true);
    auto* dibujo = new QLabel(caja);
    dibujo->setPixmap(imagenRecurso(imagen, QSize(30, 30)));
    dibujo->setAlignment(Qt::AlignCenter);
    dibujo->setGeometry(0, 0, 66, 49);
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(margenes.izquierda, margenes.arriba, margenes.derecha, margenes.abajo);
    c->addWidget(caja);
}

}  // namespace ralvenix
