#include "pantallas/NuevasPantallas/catalogos/ListaConHolguraFinal.h"

#include <QScrollBar>

namespace ralvenix {

void ListaConHolguraFinal::fijarHolguraFinal(int pixeles) {
    if (pixeles == holgura_) return;
    holgura_ = pixeles;
    updateGeometries();
}

void ListaConHolguraFinal::updateGeometries() {
    QListView::updateGeometries();
    // The view sets the range to its contents; the room is added on top of it (also when the
    // contents alone would fit, but their last row would end under the button).
    if (holgura_ <= 0 || !model() || model()->rowCount(rootIndex()) == 0) return;
    QScrollBar* barra = verticalScrollBar();
    const int maximo = contentsSize().height() + holgura_ - viewport()->height();
    if (maximo > barra->maximum()) barra->setRange(0, maximo);
}

}  // namespace ralvenix
