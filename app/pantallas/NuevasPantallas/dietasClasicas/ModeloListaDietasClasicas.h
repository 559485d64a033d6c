#pragma once
// The classic diet list's model: the diets of the latest load, in display order. The view
// lays out and paints only the visible rows. UI thread only.

#include <QAbstractListModel>
#include <vector>

#include "modelos/userDieta.h"

namespace ralvenix {

class ModeloListaDietasClasicas : public QAbstractListModel {
public:
    explicit ModeloListaDietasClasicas(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void fijar(std::vector<UserDieta> dietas);
    const std::vector<UserDieta>& dietas() const { return dietas_; }
    const UserDieta& dieta(int fila) const { return dietas_[static_cast<std::size_t>(fila)]; }

    int rowCount(const QModelIndex& padre = {}) const override;
    // Qt::DisplayRole: the title; Qt::ToolTipRole: the type's name.
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    std::vector<UserDieta> dietas_;
};

}  // namespace ralvenix
