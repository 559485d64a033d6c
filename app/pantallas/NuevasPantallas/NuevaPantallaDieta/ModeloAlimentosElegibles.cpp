#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ModeloAlimentosElegibles.h"

namespace ralvenix::editorDieta {

void ModeloAlimentosElegibles::fijar(const std::vector<ModeloAlimentoBase>* cargados, std::vector<std::size_t> filas) {
    beginResetModel();
    cargados_ = cargados;
    filas_ = std::move(filas);
    endResetModel();
}

void ModeloAlimentosElegibles::repintar() {
    if (!filas_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

int ModeloAlimentosElegibles::rowCount(const QModelIndex& padre) const {
    return padre.isValid() || !cargados_ ? 0 : static_cast<int>(filas_.size());
}

QVariant ModeloAlimentosElegibles::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return QString::fromStdString(alimento(indice.row()).nombre);
    return {};
}

}  // namespace ralvenix::editorDieta
