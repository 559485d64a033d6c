#pragma once
// Paints one producer card (380 wide, fixed height): the name on at most two lines, cut
// with an ellipsis; the menu button at the top right; the e-mail and the phone, each with
// its icon and only when not blank. Stored texts are drawn as plain text. A press on the
// menu button asks for the card's menu; a press anywhere else opens the producer. UI
// thread only.

#include <QStyledItemDelegate>
#include <functional>

namespace ralvenix {

class ModeloListaProductores;

class DelegadoTarjetaProductor : public QStyledItemDelegate {
public:
    // `alPedirMenu`: the row and the global position of its menu button's press.
    DelegadoTarjetaProductor(const ModeloListaProductores& modelo, std::function<void(int)> alAbrir,
                             std::function<void(int, QPoint)> alPedirMenu, QObject* padre = nullptr);

    void fijarOscuro(bool oscuro) { oscuro_ = oscuro; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    static QRect rectBotonMenu(const QRect& tarjeta);

    static constexpr int kAncho = 380;
    static constexpr int kAlto = 150;

private:
    const ModeloListaProductores& modelo_;
    std::function<void(int)> alAbrir_;
    std::function<void(int, QPoint)> alPedirMenu_;
    bool oscuro_ = false;
};

}  // namespace ralvenix
