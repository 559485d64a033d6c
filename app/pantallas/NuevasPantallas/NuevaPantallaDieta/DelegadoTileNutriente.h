#pragma once
// Paints one tile of the nutrient tests grid: a small disc with the catalogue id, the
// abbreviation in bold, the full name in small type, the tested feed's value with its unit
// (bold, accent colour) and an edit icon. The tile fills its grid cell less the 10 between
// tiles. UI thread only.

#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>

namespace ralvenix::editorDieta {

class ModeloTilesNutriente;

class DelegadoTileNutriente : public QStyledItemDelegate {
public:
    // `valor`: the value text shown for a catalogue id ("2.5 %").
    DelegadoTileNutriente(const ModeloTilesNutriente& modelo, std::function<QString(std::int64_t)> valor,
                          QObject* padre = nullptr);

    void fijarOscuro(bool oscuro) { oscuro_ = oscuro; }
    void fijarTamano(QSize celda) { celda_ = celda; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

    static constexpr int kAlto = 102;
    static constexpr int kSeparacion = 10;

private:
    const ModeloTilesNutriente& modelo_;
    std::function<QString(std::int64_t)> valor_;
    QSize celda_{300, kAlto + kSeparacion};
    bool oscuro_ = false;
};

}  // namespace ralvenix::editorDieta
