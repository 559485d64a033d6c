#include "UI/Decoraciones/ZilQ_CajaIcono.h"

#include <QLabel>
#include <QVBoxLayout>

#include "UI/Recursos/Recursos.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ZilQ_CajaIcono::ZilQ_CajaIcono(Margenes margenes, const QString& imagen, QWidget* padre) : QWidget(padre) {
    auto* caja = new CajaTema(this);
    caja->setFixedSize(66, 49);
    caja->fijarFondo(false);
    caja->fijarBorde(true);
    dibujo_ = new QLabel(caja);
    dibujo_->setAlignment(Qt::AlignCenter);
    dibujo_->setGeometry(0, 0, 66, 49);
    tema_ = std::make_unique<SeguidorTema>([this, imagen](bool oscuro) {
        dibujo_->setPixmap(imagenRecurso(imagen, QSize(30, 30), colorTextoTema(oscuro)));
    });
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(margenes.izquierda, margenes.arriba, margenes.derecha, margenes.abajo);
    c->addWidget(caja);
}

ZilQ_CajaIcono::~ZilQ_CajaIcono() = default;

}  // namespace ralvenix
