#pragma once
// The descendants of a widget of one of our own classes. Our controls carry no meta-object
// of their own, so QObject::findChildren would match their Qt base class instead.

#include <QList>
#include <QWidget>
#include <vector>

namespace ralvenix {

template <class T>
std::vector<T*> hijosDeTipo(const QObject* raiz) {
    std::vector<T*> encontrados;
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w)) encontrados.push_back(t);
    return encontrados;
}

}  // namespace ralvenix
