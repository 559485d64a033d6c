#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ModeloTilesNutriente.h"

namespace ralvenix::editorDieta {

void ModeloTilesNutriente::fijar(std::vector<const ComponenteNutricional*> filas) {
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
}

void ModeloTilesNutriente::repintar() {
    if (!filas_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

int ModeloTilesNutriente::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

QVariant ModeloTilesNutriente::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return QString::fromStdString(nutriente(indice.row()).abreviatura);
    return {};
}

}  // namespace ralvenix::editorDieta
