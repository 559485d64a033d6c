#pragma once
// Paints one result card of the nutrient search and hit-tests its "Agregar" button: at
// the left a 68 wide tile (the content, or a grass icon without a nutrient), the name on
// one line, the detail on at most two, and at the right the chip "En dieta" or the button
// "Agregar" (a busy mark while that feed is being added). Stored texts are drawn as plain
// text. UI thread only.

#include <QStyledItemDelegate>
#include <functional>
#include <string>

namespace ralvenix::editorDieta {

class ModeloAlimentosElegibles;

// What the search knows about a shown feed beyond its record.
struct EstadoResultado {
    QString contenido;  // the tile's text; empty: the grass icon
    QString detalle;
    bool enDieta = false;
    bool agregando = false;
};

class DelegadoResultadoNutriente : public QStyledItemDelegate {
public:
    using Estado = std::function<EstadoResultado(int fila)>;

    DelegadoResultadoNutriente(const ModeloAlimentosElegibles& modelo, Estado estado, std::function<void(int)> alAgregar,
                               QObject* padre = nullptr);

    void fijarOscuro(bool oscuro) { oscuro_ = oscuro; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    // The "Agregar" button of a card drawn in `tarjeta`.
    static QRect rectAgregar(const QRect& tarjeta);
    static constexpr int kAlto = 84;  // with the 8 between cards

private:
    const ModeloAlimentosElegibles& modelo_;
    Estado estado_;
    std::function<void(int)> alAgregar_;
    bool oscuro_ = false;
};

}  // namespace ralvenix::editorDieta
