#pragma once
// The rows of the hub's lists (diet tiles, farm records) as the view paints them: an icon
// picture and a few lines, each a bold label and its value. The owner keeps the records
// behind the rows; the view lays out and paints only what shows. UI thread only.

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace ralvenix {

struct LineaFilaProductor {
    QString etiqueta;  // bold, "Fecha: "
    QString valor;     // stored text, drawn as plain text
};

struct ContenidoFilaProductor {
    QString icono;  // picture of the program's own resources
    std::vector<LineaFilaProductor> lineas;
};

class ModeloFilasProductor : public QAbstractListModel {
public:
    explicit ModeloFilasProductor(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void fijar(std::vector<ContenidoFilaProductor> filas);
    const std::vector<ContenidoFilaProductor>& filas() const { return filas_; }
    const ContenidoFilaProductor& fila(int i) const { return filas_[static_cast<std::size_t>(i)]; }

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    std::vector<ContenidoFilaProductor> filas_;
};

}  // namespace ralvenix
