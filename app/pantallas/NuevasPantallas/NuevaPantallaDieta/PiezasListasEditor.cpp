#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"

#include <QListView>

namespace ralvenix::editorDieta {

QListView* listaTocable(QWidget* padre) {
    auto* l = new QListView(padre);
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setFocusPolicy(Qt::NoFocus);
    l->setFrameShape(QFrame::NoFrame);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return l;
}

QFont fuenteFila(const QFont& base, int pixeles, int peso) {
    QFont f = base;
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    return f;
}

}  // namespace ralvenix::editorDieta
