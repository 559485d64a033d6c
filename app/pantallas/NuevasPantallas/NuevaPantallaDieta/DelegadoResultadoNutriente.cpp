/*
 * Draws a search result as a card and turns a click on its right end into a request to add that
 * row. Painting and clicking both ask the state callback for the row's current state, and both
 * place the button through rectAgregar(), so the drawn button and the reacting area coincide. The
 * background comes from a cache shared by cards that look alike, and the row's own texts and icons
 * go over it on each paint. The row number links the model, the state and the add callback.
 */
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DelegadoResultadoNutriente.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "UI/Herramientas/PinturaEnCache.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ModeloAlimentosElegibles.h"

namespace ralvenix::editorDieta {
namespace {

const QColor kVerdeResultado(0x00, 0x87, 0x5E);

// The 68 wide tile at the card's left.
QRect rectTile(const QRect& tarjeta) { return {tarjeta.left() + 10, tarjeta.top() + 8, 68, tarjeta.height() - 16}; }

// The text over at most `lineas` lines of `ancho`, the last one cut with an ellipsis.
void pintarEnLineas(QPainter* p, const QRect& caja, const QString& texto, const QFont& fuente, int lineas) {
    // Only the left, top and width of `caja` are used; its height does not limit the text.
    // drawText() uses the painter's current font, so the caller must set `fuente` on `p` first or
    // the measured line breaks will not fit what is drawn.
    const QFontMetrics m(fuente);
    QTextLayout disposicion(texto, fuente);
    disposicion.beginLayout();
    int y = caja.top();
    for (int n = 0; n < lineas; ++n) {
        QTextLine linea = disposicion.createLine();
        // A text that needs fewer lines than allowed ends here, as createLine() gives an invalid
        // line once the text is used up.
        if (!linea.isValid()) break;
        linea.setLineWidth(caja.width());
        QString parte = texto.mid(linea.textStart(), linea.textLength());
        // The last line elides everything that remains, not just the part that fitted, because a
        // fitting part would get no ellipsis. With 50 characters and a second line covering 20 to
        // 39, 40 is below 50, so the text from 20 on is cut to the width.
        if (n == lineas - 1 && linea.textStart() + linea.textLength() < texto.size())
            parte = m.elidedText(texto.mid(linea.textStart()), Qt::ElideRight, caja.width());
        p->drawText(QRect(caja.left(), y, caja.width(), m.height()), Qt::AlignLeft | Qt::AlignVCenter, parte);
        y += m.height();
    }
    disposicion.endLayout();
}

// What of a card is the same on every card of one size, theme and state: the card with its
// outline, the tile's fill and the right end's shape (the chip's outline or the button's fill).
void pintarFondoTarjeta(QPainter& p, const QRect& caja, const EstadoResultado& e, bool oscuro) {
    // Must match `tarjeta` in paint(), or the texts drift off the card. One pixel leaves room for
    // the outline, and 8 more at the bottom form the gap to the next card: an 84 high item gives a
    // 74 high card and a 58 high tile.
    const QRect tarjeta = caja.adjusted(1, 1, -1, -9);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(tarjeta), 12, 12);
    p.fillPath(forma, oscuro ? QColor(0x23, 0x28, 0x2E) : QColor(Qt::white));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(oscuro ? QColor(0x3A, 0x40, 0x47) : QColor(0xE0, 0xE0, 0xE0), 1));
    p.drawPath(forma);

    QPainterPath formaTile;
    formaTile.addRoundedRect(QRectF(rectTile(tarjeta)), 10, 10);
    QColor tinte = kVerdeResultado;
    tinte.setAlpha(36);
    p.fillPath(formaTile, tinte);

    QPainterPath formaBoton;
    // Takes the whole item rectangle, not the inset card, since rectAgregar() removes the gap
    // itself. The radius of 18 is half the height of 36, which makes the ends fully round.
    formaBoton.addRoundedRect(QRectF(DelegadoResultadoNutriente::rectAgregar(caja)), 18, 18);
    if (e.enDieta) {
        p.setPen(QPen(kVerdeResultado, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(formaBoton);
    } else {
        QColor tonal = kVerdeResultado;
        tonal.setAlpha(e.agregando ? 30 : 60);
        p.fillPath(formaBoton, tonal);
    }
}

}  // namespace

// The model is kept by reference and must outlive the delegate. `estado` is called without a test
// and must not be empty, while `alAgregar` may be.
DelegadoResultadoNutriente::DelegadoResultadoNutriente(const ModeloAlimentosElegibles& modelo, Estado estado,
                                                       std::function<void(int)> alAgregar, QObject* padre)
    : QStyledItemDelegate(padre), modelo_(modelo), estado_(std::move(estado)), alAgregar_(std::move(alAgregar)) {}

QSize DelegadoResultadoNutriente::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex&) const {
    // As wide as the list shows, its scroll bar aside: a card never reaches past the edge.
    if (const auto* vista = qobject_cast<const QAbstractItemView*>(parent())) return {vista->viewport()->width(), kAlto};
    // Used when the parent is not an item view; 600 stands in while the option has no width.
    return {opcion.rect.width() > 0 ? opcion.rect.width() : 600, kAlto};
}

QRect DelegadoResultadoNutriente::rectAgregar(const QRect& tarjeta) {
    // The 8 removed is the gap below the card, so the button is centred on the visible part. For
    // an item at (0, 0) of 600 by 84, the right edge is 599 and the centre 37, giving a button at
    // (483, 19) of 104 by 36.
    const QRect c = tarjeta.adjusted(0, 0, 0, -8);
    return {c.right() - 12 - 104, c.center().y() - 18, 104, 36};
}

bool DelegadoResultadoNutriente::editorEvent(QEvent* evento, QAbstractItemModel*, const QStyleOptionViewItem& opcion,
                                             const QModelIndex& indice) {
    if (evento->type() != QEvent::MouseButtonRelease || !indice.isValid()) return false;
    auto* raton = static_cast<QMouseEvent*>(evento);
    // The mouse position and `opcion.rect` are both in viewport coordinates, so they compare
    // without translation.
    if (raton->button() != Qt::LeftButton || !rectAgregar(opcion.rect).contains(raton->position().toPoint()))
        return false;
    // Asked again at the click instead of remembered from the last paint, since the row may have
    // changed in between.
    const EstadoResultado e = estado_(indice.row());
    // The click is consumed without a second request. This only prevents duplicates if the state
    // callback reports the feed as being added once the first request has started.
    if (e.enDieta || e.agregando) return true;
    if (alAgregar_) alAgregar_(indice.row());
    return true;
}

void DelegadoResultadoNutriente::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    if (!indice.isValid()) return;
    const ModeloAlimentoBase& a = modelo_.alimento(indice.row());
    const EstadoResultado e = estado_(indice.row());
    const QRect tarjeta = opcion.rect.adjusted(1, 1, -1, -9);
    const QColor texto = oscuro_ ? QColor(0xEC, 0xEF, 0xF1) : QColor(0x21, 0x21, 0x21);
    const QColor secundario = oscuro_ ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x61, 0x61, 0x61);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Stroking the antialiased outlines of every shown card on each repaint (a keystroke in
    // the filter repaints them all) costs far more than copying them.
    const int variante = e.enDieta ? 0 : e.agregando ? 1 : 2;
    // The background is drawn from (0, 0) so that one picture serves cards at different positions.
    // Anything new that alters its look must also enter the key, or cards would show a picture
    // made for another state. A dark card being added ends in ":1:1"; being in the diet wins over
    // being added.
    pintarConCache(*p, opcion.rect.topLeft(), opcion.rect.size(),
                   QStringLiteral("ralvenix-resultado-nutriente:%1:%2").arg(oscuro_).arg(variante),
                   [&](QPainter& q) { pintarFondoTarjeta(q, QRect(QPoint(0, 0), opcion.rect.size()), e, oscuro_); });

    // The tile: the content, or the grass icon.
    const QRect tile = rectTile(tarjeta);
    if (e.contenido.isEmpty()) {
        p->drawPixmap(QRect(tile.center().x() - 14, tile.center().y() - 14, 28, 28),
                      pixmapIcono(QStringLiteral("grass"), 28, kVerdeResultado, p->device()->devicePixelRatioF()));
    } else {
        const QFont f = fuenteFila(opcion.font, 14, QFont::Bold);
        p->setFont(f);
        p->setPen(oscuro_ ? QColor(0x80, 0xCB, 0xC4) : kVerdeResultado);
        // A 68 wide tile leaves 60 for the text, and the elision width must shrink by the same 8
        // as the rectangle.
        p->drawText(tile.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                    QFontMetrics(f).elidedText(e.contenido, Qt::ElideRight, tile.width() - 8));
    }

    // The right end: the chip's or the button's text.
    const QRect boton = rectAgregar(opcion.rect);
    const QFont fBoton = fuenteFila(opcion.font, 13, QFont::DemiBold);
    p->setFont(fBoton);
    if (e.enDieta) {
        p->setPen(oscuro_ ? QColor(0x80, 0xCB, 0xC4) : kVerdeResultado);
        p->drawText(boton, Qt::AlignCenter, QStringLiteral("En dieta"));
    } else {
        p->setPen(oscuro_ ? QColor(0xB2, 0xDF, 0xDB) : QColor(0x00, 0x5E, 0x41));
        if (e.agregando) {
            p->drawText(boton, Qt::AlignCenter, QStringLiteral("…"));
        } else {
            const QRect icono(boton.left() + 12, boton.center().y() - 9, 18, 18);
            // The icon takes its colour from the pen set above, so it matches the label. It ends
            // 30 from the button's left, where the text begins.
            p->drawPixmap(icono, pixmapIcono(QStringLiteral("add"), 18, p->pen().color(), p->device()->devicePixelRatioF()));
            p->drawText(boton.adjusted(30, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Agregar"));
        }
    }

    // Name and detail between the tile and the right end.
    const int x = tile.right() + 14;
    // For a 600 wide item at x = 0 the tile ends at 78, so the text starts at 92, and with the
    // button at 483 its width is 379.
    const int ancho = boton.left() - 12 - x;
    const QFont fNombre = fuenteFila(opcion.font, 15, QFont::DemiBold);
    p->setFont(fNombre);
    p->setPen(texto);
    const QString nombre = QString::fromStdString(a.nombre);
    p->drawText(QRect(x, tarjeta.top() + 10, ancho, QFontMetrics(fNombre).height()), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(fNombre).elidedText(nombre, Qt::ElideRight, ancho));
    const QFont fDetalle = fuenteFila(opcion.font, 12);
    p->setFont(fDetalle);
    p->setPen(secundario);
    pintarEnLineas(p, QRect(x, tarjeta.top() + 14 + QFontMetrics(fNombre).height(), ancho, 40), e.detalle, fDetalle, 2);
    p->restore();
}

}  // namespace ralvenix::editorDieta
