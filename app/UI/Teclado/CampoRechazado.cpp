#include "UI/Teclado/CampoRechazado.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace ralvenix {
namespace {

const char* const kRechazado = "ralvenixRechazado";

// Where the text of `campo` is typed: itself, or the line edit a composed field (a kit
// field, a spin box) holds.
QWidget* edicionDe(QWidget* campo) {
    if (qobject_cast<QLineEdit*>(campo) || qobject_cast<QAbstractSpinBox*>(campo)) return campo;
    if (QWidget* proxy = campo->focusProxy()) return proxy;
    if (auto* linea = campo->findChild<QLineEdit*>()) return linea;
    return campo;
}

}  // namespace

void marcarRechazo(QWidget* edicion, bool rechazado) {
    if (edicion) edicion->setProperty(kRechazado, rechazado);
}

bool muestraRechazo(const QWidget* edicion) { return edicion && edicion->property(kRechazado).toBool(); }

void enfocarRechazo(QWidget* campo) {
    if (!campo) return;
    QWidget* edicion = edicionDe(campo);
    edicion->setFocus(Qt::OtherFocusReason);
    if (auto* linea = qobject_cast<QLineEdit*>(edicion))
        linea->selectAll();
    else if (auto* giro = qobject_cast<QAbstractSpinBox*>(edicion))
        giro->selectAll();
}

bool enfocarPrimerRechazo(QWidget* raiz) {
    if (!raiz) return false;
    QList<QWidget*> rechazados;
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (muestraRechazo(w) && w->isVisibleTo(raiz) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            rechazados.append(w);
    if (rechazados.isEmpty()) return false;
    // The focus chain runs through the whole window once: the first one met on it from
    // `raiz` is the one Tab reaches first.
    QWidget* elegido = nullptr;
    const int vueltas = static_cast<int>(raiz->window()->findChildren<QWidget*>().size()) + 2;
    QWidget* w = raiz->nextInFocusChain();
    for (int i = 0; i < vueltas && w && w != raiz && !elegido; ++i, w = w->nextInFocusChain())
        if (rechazados.contains(w)) elegido = w;
    enfocarRechazo(elegido ? elegido : rechazados.first());
    return true;
}

}  // namespace ralvenix
