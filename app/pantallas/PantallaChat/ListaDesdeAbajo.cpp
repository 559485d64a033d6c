#include "pantallas/PantallaChat/ListaDesdeAbajo.h"

#include <algorithm>

namespace ralvenix {

void ListaDesdeAbajo::updateGeometries() {
    QListView::updateGeometries();
    // The rows' height against the whole area (not the viewport, which the gap shrinks):
    // one adjustment, and resizing the viewport lands here again with the same answer.
    const int alto = height() - 2 * frameWidth();
    const int hueco = std::max(0, alto - contentsSize().height());
    if (hueco != huecoArriba()) setViewportMargins(0, hueco, 0, 0);
}

}  // namespace ralvenix
