#include "pantallas/Administrador/PiezasAdministrador.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ralvenix::administrador {

QVBoxLayout* columnaDesplazable(QWidget* pantalla) {
    pantalla->setAutoFillBackground(true);
    auto* exterior = new QVBoxLayout(pantalla);
    exterior->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(pantalla);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    exterior->addWidget(area);
    auto* hoja = new QWidget;
    auto* columna = new QVBoxLayout(hoja);
    // The banner spans the width; everything under it stands 20 pixels from the sides.
    columna->setContentsMargins(0, 0, 0, 20);
    columna->setSpacing(10);
    area->setWidget(hoja);
    return columna;
}

QVBoxLayout* ranura(QVBoxLayout* columna) {
    auto* marco = new QWidget;
    auto* capa = new QVBoxLayout(marco);
    capa->setContentsMargins(20, 0, 20, 0);
    columna->addWidget(marco);
    return capa;
}

OpcionesBotonSimple opcionesBotonAgregar() {
    OpcionesBotonSimple o;
    o.altura = 50;
    o.colorFondo = 0xFF2E7D32;
    o.colorText = 0xFFFFFFFF;
    o.fontWeight = 600;
    o.paddingLeft = 20;
    o.paddingRight = 20;
    return o;
}

}  // namespace ralvenix::administrador
