#pragma once
// A drop-down of an enumeration's value names (the restriction kinds, the bound types),
// with `actual` chosen. `alElegir` runs on every choice, the chosen value again included.

#include <QComboBox>
#include <functional>

#include "ModelosFirebase/Enums/Enums.h"

namespace ralvenix {

template <typename E>
QComboBox* desplegableEnum(E actual, std::function<void(E)> alElegir, QWidget* padre = nullptr) {
    auto* lista = new QComboBox(padre);
    for (E v : valoresEnum<E>()) lista->addItem(QString::fromUtf8(nombreValor(v).data(), int(nombreValor(v).size())));
    lista->setCurrentIndex(posicion(actual));
    lista->setMinimumHeight(34);
    // `activated`, not `currentIndexChanged`: choosing the shown value is a choice too.
    QObject::connect(lista, &QComboBox::activated, lista, [alElegir = std::move(alElegir)](int i) {
        if (auto v = enumPorPosicion<E>(i)) alElegir(*v);
    });
    return lista;
}

}  // namespace ralvenix
