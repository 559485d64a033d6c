#include "pantallas/NuevasPantallas/catalogos/ListaTarjetas.h"

#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"

namespace ralvenix {

QVBoxLayout* crearColumnaPagina(QWidget* pagina) {
    auto* exterior = new QHBoxLayout(pagina);
    exterior->setContentsMargins(16, 16, 16, 0);
    auto* columnaWidget = new QWidget(pagina);
    columnaWidget->setMaximumWidth(kAnchoMaximoCatalogo);
    exterior->addWidget(columnaWidget);
    auto* columna = new QVBoxLayout(columnaWidget);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(16);
    return columna;
}

void configurarListaTarjetas(QListView* lista, int espacio) {
    lista->setViewMode(QListView::IconMode);
    lista->setFlow(QListView::LeftToRight);
    lista->setWrapping(true);
    lista->setResizeMode(QListView::Adjust);
    lista->setMovement(QListView::Static);
    lista->setUniformItemSizes(true);
    lista->setSpacing(espacio);
    lista->setSelectionMode(QAbstractItemView::NoSelection);
    lista->setFocusPolicy(Qt::NoFocus);
    lista->setFrameShape(QFrame::NoFrame);
    lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista->verticalScrollBar()->setSingleStep(24);
}

QWidget* crearAvisoListaVacia(const QString& nombreCaja, const QString& icono, const QString& texto) {
    auto* soporte = new QWidget;
    auto* columna = new QVBoxLayout(soporte);
    auto* aviso = new QWidget;
    aviso->setObjectName(nombreCaja);
    auto* av = new QVBoxLayout(aviso);
    av->setContentsMargins(24, 32, 24, 32);
    auto* imagen = new EtiquetaIcono(icono, 48, QColor(0x9E, 0x9E, 0x9E));
    imagen->setAlignment(Qt::AlignCenter);
    av->addWidget(imagen);
    auto* etiqueta = etiquetaPlana(texto, QStringLiteral("color: #757575; font-size: 16px;"));
    etiqueta->setAlignment(Qt::AlignCenter);
    av->addWidget(etiqueta);
    columna->addWidget(aviso);
    columna->addStretch(1);
    return soporte;
}

}  // namespace ralvenix
