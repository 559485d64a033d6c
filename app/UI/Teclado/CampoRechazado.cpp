#include "UI/Teclado/CampoRechazado.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace ralvenix {
namespace {

const char* const kRechazado = "ralvenixRechazado";

}  // namespace

void marcarRechazo(QWidget* edicion, bool rechazado) {
    if (edicion) edicion->setProperty(kRechazado, rechazado);
}

bool muestraRechazo(const QWidget* edicion) { return edicion && edicion->property(kRechazado).toBool(); }

void enfocarRechazo(QWidget* edicion) {
    if (!edicion) return;
    edicion->setFocus(Qt::OtherFocusReason);
    if (auto* linea = qobject_cast<QLineEdit*>(edicion)) linea->selectAll();
}

}  // namespace ralvenix
