#pragma once
// Paints one row of the hub's lists: a band 70 high across the list, rounded, grey in the
// light theme and dark grey in the dark one, with the row's picture at the left, its lines
// (bold label, value cut with an ellipsis) in the middle and an information button at the
// right. A tap opens the row; the information button or a long press asks for its menu
// (saying which). UI thread only.

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <functional>

namespace ralvenix {

class ModeloFilasProductor;

class DelegadoFilaProductor : public QStyledItemDelegate {
public:
    // `alPedirMenu`: the row, and true when asked by a long press.
    DelegadoFilaProductor(const ModeloFilasProductor& modelo, std::function<void(int)> alTocar,
                          std::function<void(int, bool)> alPedirMenu, QObject* padre = nullptr);

    void fijarOscuro(bool oscuro) { oscuro_ = oscuro; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    static QRect rectBotonInformacion(const QRect& fila);

    static constexpr int kAlto = 70;
    static constexpr int kMilisegundosPulsacionLarga = 500;

private:
    const ModeloFilasProductor& modelo_;
    std::function<void(int)> alTocar_;
    std::function<void(int, bool)> alPedirMenu_;
    QPersistentModelIndex pulsada_;
    QElapsedTimer reloj_;
    bool oscuro_ = false;
};

}  // namespace ralvenix
