#pragma once
// The tiles of the nutrient tests grid: the catalogue rows the search shows, in catalogue
// order. Replacing them resets the model; a changed value only repaints. UI thread only;
// the rows are the catalogue's, which lives for the whole run.

#include <QAbstractListModel>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"

namespace ralvenix::editorDieta {

class ModeloTilesNutriente : public QAbstractListModel {
public:
    explicit ModeloTilesNutriente(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void fijar(std::vector<const ComponenteNutricional*> filas);
    const ComponenteNutricional& nutriente(int fila) const { return *filas_[static_cast<std::size_t>(fila)]; }
    void repintar();

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    std::vector<const ComponenteNutricional*> filas_;
};

}  // namespace ralvenix::editorDieta
