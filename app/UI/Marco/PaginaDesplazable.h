#pragma once
// A page's scrolling column: a frameless scroll area on the page whose content, as wide as
// the area, lays its widgets out top to bottom with the given margins and spacing. The page
// places the area itself.

#include <QMargins>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace ralvenix {

struct PaginaDesplazable {
    QScrollArea* area;
    QWidget* contenido;
    QVBoxLayout* columna;
};

PaginaDesplazable crearPaginaDesplazable(QWidget* pagina, const QMargins& margenes, int espacio);

}  // namespace ralvenix
