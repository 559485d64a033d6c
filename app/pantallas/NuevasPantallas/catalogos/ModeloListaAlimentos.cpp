#include "pantallas/NuevasPantallas/catalogos/ModeloListaAlimentos.h"

#include "pantallas/NuevasPantallas/catalogos/BusquedaAlimentos.h"

namespace ralvenix {

void ModeloListaAlimentos::fijarCargados(std::vector<ModeloAlimentoBase> alimentos) {
    beginResetModel();
    cargados_ = std::move(alimentos);
    claves_.clear();
    claves_.reserve(cargados_.size());
    for (const ModeloAlimentoBase& a : cargados_) claves_.push_back(catalogos::claveBusqueda(a.nombre));
    mostrados_ = catalogos::filtrarPorClave(claves_, consulta_);
    endResetModel();
}

void ModeloListaAlimentos::agregar(ModeloAlimentoBase alimento) {
    beginResetModel();
    claves_.push_back(catalogos::claveBusqueda(alimento.nombre));
    cargados_.push_back(std::move(alimento));
    mostrados_ = catalogos::filtrarPorClave(claves_, consulta_);
    endResetModel();
}

void ModeloListaAlimentos::filtrar(const QString& texto) {
    consulta_ = catalogos::claveBusqueda(texto.toStdString());
    beginResetModel();
    mostrados_ = catalogos::filtrarPorClave(claves_, consulta_);
    endResetModel();
}

int ModeloListaAlimentos::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(mostrados_.size());
}

QVariant ModeloListaAlimentos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return QString::fromStdString(alimento(indice.row()).nombre);
    return {};
}

}  // namespace ralvenix
