#pragma once
// The program's background picture painted to cover a widget, a little below its centre,
// under a veil that runs from one colour at the top to another at the bottom; the pages'
// green band when the picture is missing. Used by the picture band and the header bars.
// UI thread only.

#include <QColor>
#include <QPixmap>

class QPainter;
class QSize;
class QWidget;

namespace ralvenix {

struct VeloBanda {
    QColor arriba;
    QColor abajo;
};

class FondoConVelo {
public:
    explicit FondoConVelo(VeloBanda velo) : velo_(velo) {}

    void pintar(QPainter& pintor, const QWidget& widget);

private:
    // The picture (or the green band) with the veil already laid over it, at the widget's size.
    QPixmap componer(const QSize& tamano, qreal escala) const;
    // The same, from the application's picture cache when another widget composed it.
    QPixmap compartido(const QSize& tamano, qreal escala) const;

    VeloBanda velo_;
    // A header is painted again on every repaint of its screen (a dialog closing, each edit's
    // redraw): it blits this, composed for the widget's current size and scale, instead of
    // scaling the picture and filling the veil's gradient every time. The compositions of
    // other sizes stay in the program's pixmap cache while it has room.
    QPixmap compuesto_;
};

}  // namespace ralvenix
