#pragma once
// The rows of a feed picker: positions into the loaded feeds that the picker's filter
// keeps, in the order shown. Replacing the rows resets the model, so the view lays out and
// paints only the visible rows, however many feeds are loaded. UI thread only; the loaded
// feeds belong to the picker and outlive the model's use of them.

#include <QAbstractListModel>
#include <cstddef>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix::editorDieta {

class ModeloAlimentosElegibles : public QAbstractListModel {
public:
    explicit ModeloAlimentosElegibles(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void fijar(const std::vector<ModeloAlimentoBase>* cargados, std::vector<std::size_t> filas);
    const ModeloAlimentoBase& alimento(int fila) const { return (*cargados_)[filas_[static_cast<std::size_t>(fila)]]; }
    // Repaints every row (a state shown on them changed, the rows did not).
    void repintar();

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    const std::vector<ModeloAlimentoBase>* cargados_ = nullptr;
    std::vector<std::size_t> filas_;
};

}  // namespace ralvenix::editorDieta
