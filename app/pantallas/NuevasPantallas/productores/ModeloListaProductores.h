#pragma once
// The producer list's model: the producers of the latest load, in display order. The view
// lays out and paints only the visible cards. UI thread only.

#include <QAbstractListModel>
#include <vector>

#include "modelos/Productores/productor.h"

namespace ralvenix {

class ModeloListaProductores : public QAbstractListModel {
public:
    explicit ModeloListaProductores(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void fijar(std::vector<Productor> productores);
    // The row's producer as it is now stored (a uid given when it was opened).
    void reemplazar(int fila, Productor productor);
    const std::vector<Productor>& productores() const { return productores_; }
    const Productor& productor(int fila) const { return productores_[static_cast<std::size_t>(fila)]; }

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    std::vector<Productor> productores_;
};

}  // namespace ralvenix
