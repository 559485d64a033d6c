#include "UI/Textos/EtiquetaPlana.h"

#include <QLabel>

namespace ralvenix {

QLabel* nuevaEtiquetaPlana(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    return l;
}

}  // namespace ralvenix
