#include "pantallas/NuevasPantallas/catalogos/PiezasFormulario.h"

#include <QHBoxLayout>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"

namespace ralvenix {

QWidget* barraDeSeccion(const QString& titulo, const QString& icono) {
    auto* barra = new QWidget;
    barra->setObjectName(QStringLiteral("barraSeccion"));
    barra->setAttribute(Qt::WA_StyledBackground);
    barra->setStyleSheet(QStringLiteral("#barraSeccion { background: #2E7D32; border-top-left-radius: 10px;"
                                        " border-top-right-radius: 10px; }"));
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(14, 8, 14, 8);
    if (!icono.isEmpty()) fila->addWidget(new EtiquetaIcono(icono, 20, Qt::white));
    fila->addWidget(etiquetaPlana(titulo, QStringLiteral("color: white; font-weight: 700; font-size: 14px;")), 1);
    return barra;
}

OpcionesBotonSimple opcionesBotonFlotante() {
    OpcionesBotonSimple o;
    o.altura = 52;
    o.bordeRadius = 16;
    o.colorFondo = 0xFF2E7D32;
    o.colorText = 0xFFFFFFFF;
    o.fontWeight = 600;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = QStringLiteral("add");
    o.paddingLeft = 18;
    o.paddingRight = 20;
    o.sombraElevation = 6;
    return o;
}

QWidget* cajaBordeada(bool oscuro) {
    auto* caja = new QWidget;
    caja->setObjectName(QStringLiteral("cajaBordeada"));
    caja->setAttribute(Qt::WA_StyledBackground);
    caja->setStyleSheet(QStringLiteral("#cajaBordeada { background: %1; border: 1px solid %2;"
                                       " border-bottom-left-radius: 10px; border-bottom-right-radius: 10px; }")
                            .arg(cajaCatalogo(oscuro).name(), oscuro ? QStringLiteral("#3A4149") : QStringLiteral("#C8E6C9")));
    return caja;
}

}  // namespace ralvenix
