#include "pantallas/Productores/ModeloFilasProductor.h"

namespace ralvenix {

void ModeloFilasProductor::fijar(std::vector<ContenidoFilaProductor> filas) {
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
}

int ModeloFilasProductor::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

QVariant ModeloFilasProductor::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || rol != Qt::DisplayRole) return {};
    const auto& f = fila(indice.row());
    QStringList texto;
    for (const auto& l : f.lineas) texto << l.etiqueta + l.valor;
    return texto.join(QLatin1Char('\n'));
}

}  // namespace ralvenix
