#include "UI/Marco/PaginaDesplazable.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ralvenix {

PaginaDesplazable crearPaginaDesplazable(QWidget* pagina, const QMargins& margenes, int espacio) {
    auto* area = new QScrollArea(pagina);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* contenido = new QWidget;
    auto* columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(margenes);
    columna->setSpacing(espacio);
    area->setWidget(contenido);
    return {area, contenido, columna};
}

}  // namespace ralvenix
