#include "pantallas/NuevasPantallas/dietasClasicas/ModeloListaDietasClasicas.h"

#include "modelos/codigosGanado.h"
#include "pantallas/NuevasPantallas/dietasClasicas/ReglasDietasClasicas.h"

namespace ralvenix {

void ModeloListaDietasClasicas::fijar(std::vector<UserDieta> dietas) {
    beginResetModel();
    dietas_ = std::move(dietas);
    endResetModel();
}

int ModeloListaDietasClasicas::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(dietas_.size());
}

QVariant ModeloListaDietasClasicas::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const UserDieta& d = dieta(indice.row());
    if (rol == Qt::DisplayRole) return QString::fromStdString(tituloDietaClasica(d));
    if (rol == Qt::ToolTipRole) return QString::fromStdString(nombreTipoDieta(d.tipo));
    return {};
}

}  // namespace ralvenix
