#include "UI/Marco/VistaConservada.h"

#include <algorithm>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace ralvenix {
namespace {

// The widget children of `padre` of the class `clase`, in their order.
std::vector<QWidget*> hijosDeClase(const QWidget* padre, const QString& clase) {
    std::vector<QWidget*> hijos;
    for (QObject* o : padre->children())
        if (o->isWidgetType() && QString::fromLatin1(o->metaObject()->className()) == clase)
            hijos.push_back(static_cast<QWidget*>(o));
    return hijos;
}

QWidget* descendienteNombrado(QWidget* raiz, const QString& nombre) {
    if (nombre.isEmpty()) return raiz;
    return raiz->findChild<QWidget*>(nombre);
}

// Sets the bar to `valor` now, or, while its content is still to be laid out (its range
// too short), as soon as the range reaches it; the user's own scrolling ends the wait.
void desplazarCuandoQuepa(QScrollBar* barra, int valor) {
    barra->setValue(std::min(valor, barra->maximum()));
    if (valor <= barra->maximum()) return;
    auto* espera = new QObject(barra);  // goes with the bar, or once the value is reached
    QObject::connect(barra, &QScrollBar::rangeChanged, espera, [barra, valor, espera](int, int maximo) {
        barra->setValue(std::min(valor, maximo));
        if (maximo >= valor) espera->deleteLater();
    });
    QObject::connect(barra, &QScrollBar::actionTriggered, espera, [espera](int) { espera->deleteLater(); });
}

}  // namespace

VistaConservada::VistaConservada(const QWidget* raiz) {
    if (!raiz) return;
    for (const QScrollArea* area : raiz->findChildren<QScrollArea*>()) {
        if (area->objectName().isEmpty()) continue;
        desplazamientos_.push_back(
            {area->objectName(), area->verticalScrollBar()->value(), area->horizontalScrollBar()->value()});
    }
    const QWidget* foco = QApplication::focusWidget();
    if (!foco || !raiz->isAncestorOf(foco)) return;
    for (const QWidget* w = foco; w != raiz; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && w != foco) {
            anclaFoco_ = w->objectName();
            break;
        }
        const QString clase = QString::fromLatin1(w->metaObject()->className());
        const auto hermanos = hijosDeClase(w->parentWidget(), clase);
        const auto indice = std::find(hermanos.begin(), hermanos.end(), w) - hermanos.begin();
        caminoFoco_.insert(caminoFoco_.begin(), Paso{clase, static_cast<int>(indice)});
    }
    conFoco_ = true;
}

void VistaConservada::aplicar(QWidget* raiz) const {
    if (!raiz) return;
    for (const Desplazamiento& d : desplazamientos_) {
        auto* area = raiz->findChild<QScrollArea*>(d.nombre);
        if (!area) continue;
        desplazarCuandoQuepa(area->verticalScrollBar(), d.vertical);
        desplazarCuandoQuepa(area->horizontalScrollBar(), d.horizontal);
    }
    if (!conFoco_) return;
    QWidget* w = descendienteNombrado(raiz, anclaFoco_);
    for (const Paso& p : caminoFoco_) {
        if (!w) return;
        const auto hermanos = hijosDeClase(w, p.clase);
        w = p.indice < static_cast<int>(hermanos.size()) ? hermanos[static_cast<std::size_t>(p.indice)] : nullptr;
    }
    if (w && w != QApplication::focusWidget() && w->isVisible() && w->focusPolicy() != Qt::NoFocus) w->setFocus();
}

}  // namespace ralvenix
