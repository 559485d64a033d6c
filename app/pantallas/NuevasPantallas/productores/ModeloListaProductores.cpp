#include "pantallas/NuevasPantallas/productores/ModeloListaProductores.h"

namespace ralvenix {

void ModeloListaProductores::fijar(std::vector<Productor> productores) {
    beginResetModel();
    productores_ = std::move(productores);
    endResetModel();
}

void ModeloListaProductores::reemplazar(int fila, Productor productor) {
    productores_[static_cast<std::size_t>(fila)] = std::move(productor);
    emit dataChanged(index(fila), index(fila));
}

int ModeloListaProductores::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(productores_.size());
}

QVariant ModeloListaProductores::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || rol != Qt::DisplayRole) return {};
    return QString::fromStdString(productor(indice.row()).nombre.value_or(""));
}

}  // namespace ralvenix
