#include "UI/Botones/ZilQ_BotonTexto.h"

#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Colores/Colores.h"

namespace ralvenix {

ZilQ_BotonTexto::ZilQ_BotonTexto(std::function<void()> alPulsar, const QString& texto, Margenes margenes,
                                 QWidget* padre)
    : QWidget(padre) {
    OpcionesBotonSimple o;
    o.ajustarAlPadre = true;
    o.colorFondo = colores::grisObscuro;
    o.colorText = colores::balco;
    o.fontWeight = 700;
    boton_ = new BotonSimple(std::move(alPulsar), texto, o, this);
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(margenes.izquierda, margenes.arriba, margenes.derecha, margenes.abajo);
    c->addWidget(boton_);
}

}  // namespace ralvenix
