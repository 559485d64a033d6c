#pragma once
// Paints one row of the classic diet list as a card the width of the list, 72 high: a round
// badge with a cutlery icon, the title over the type's name (plain text, cut with an
// ellipsis), a chevron at the right. A press anywhere on the card opens the diet. UI
// thread only.

#include <QStyledItemDelegate>
#include <functional>

namespace ralvenix {

class DelegadoFilaDietaClasica : public QStyledItemDelegate {
public:
    DelegadoFilaDietaClasica(std::function<void(int)> alAbrir, QObject* padre = nullptr);

    void fijarOscuro(bool oscuro) { oscuro_ = oscuro; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    static constexpr int kAlto = 72;

private:
    std::function<void(int)> alAbrir_;
    bool oscuro_ = false;
};

}  // namespace ralvenix
