#include "UI/Marco/DisposicionFluida.h"

#include <QWidget>
#include <vector>

namespace ralvenix {

DisposicionFluida::DisposicionFluida(QWidget* padre, int separacion, Filas filas)
    : QLayout(padre), separacion_(separacion), filas_(filas) {
    setContentsMargins(0, 0, 0, 0);
}

DisposicionFluida::~DisposicionFluida() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void DisposicionFluida::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* DisposicionFluida::takeAt(int indice) {
    if (indice < 0 || indice >= items_.size()) return nullptr;
    return items_.takeAt(indice);
}

QSize DisposicionFluida::minimumSize() const {
    QSize s;
    for (const QLayoutItem* item : items_) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void DisposicionFluida::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    colocar(rect, true);
}

int DisposicionFluida::colocar(const QRect& rect, bool aplicar) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    std::vector<QLayoutItem*> fila;
    int anchoFila = 0, altoFila = 0, y = area.y();
    const auto cerrarFila = [&] {
        if (fila.empty()) return;
        if (aplicar) {
            const bool alInicio = filas_ == Filas::AlInicio;
            int x = area.x() + (alInicio ? 0 : qMax(0, (area.width() - anchoFila) / 2));
            for (QLayoutItem* item : fila) {
                const QSize s = item->sizeHint();
                item->setGeometry(QRect(QPoint(x, alInicio ? y + (altoFila - s.height()) / 2 : y), s));
                x += s.width() + separacion_;
            }
        }
        y += altoFila + separacion_;
        fila.clear();
        anchoFila = altoFila = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->widget() && item->widget()->isHidden()) continue;
        const QSize s = item->sizeHint();
        const int anchoCon = fila.empty() ? s.width() : anchoFila + separacion_ + s.width();
        if (!fila.empty() && anchoCon > area.width()) cerrarFila();
        anchoFila = fila.empty() ? s.width() : anchoFila + separacion_ + s.width();
        altoFila = qMax(altoFila, s.height());
        fila.push_back(item);
    }
    cerrarFila();
    const QMargins m = contentsMargins();
    return qMax(0, y - separacion_ - area.y()) + m.top() + m.bottom();
}

}  // namespace ralvenix
