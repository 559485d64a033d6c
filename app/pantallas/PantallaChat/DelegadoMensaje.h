#pragma once
// Draws one row of the conversation (ModeloMensajes): a text bubble (own ones light green
// at the right, received ones white at the left, the lower corner on the sender's side
// square) with the send time beside it, a diet card (light yellow, with its type, name,
// requirement and number of feeds), the notice "Tipo de mensaje no soportado", or the
// oldest end's row. All texts are drawn as plain text. UI thread.

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <memory>

class QTextLayout;

namespace ralvenix {

// A message text laid out in a bubble's width: lines break at word boundaries, and inside
// a word only when that word alone is wider than the line. Line breaks typed by the sender
// stay.
class TextoAjustado {
public:
    TextoAjustado(const QString& texto, const QFont& fuente, int ancho);
    ~TextoAjustado();

    // From (0, 0): as wide as the widest line, as high as all of them.
    QRect rect() const { return rect_; }
    QStringList lineas() const;
    void dibujar(QPainter* pintor, QPoint origen) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    QRect rect_;
};

class DelegadoMensaje : public QStyledItemDelegate {
public:
    // `vista`: the list's viewport, whose width the rows take and the bubbles wrap to (the
    // list's own width counts its scroll bar: rows that wide would scroll sideways).
    DelegadoMensaje(QWidget* vista, bool oscuro);

    void fijarOscuro(bool oscuro) { oscuro_ = oscuro; }

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

    // Whether the point (in the row's rectangle) is on the row's bubble or card.
    QRect burbuja(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const;

private:
    int anchoMaximoBurbuja() const;
    QRect rectTexto(const QString& texto) const;

    QWidget* vista_;
    bool oscuro_;
    // Wrapping a text is what a row's size costs, and every layout asks every row's size
    // (a long conversation's older page lays out thousands): each text is measured once
    // per wrap width.
    mutable QHash<QString, QRect> medidas_;
    mutable int anchoMedido_ = -1;
};

}  // namespace ralvenix
