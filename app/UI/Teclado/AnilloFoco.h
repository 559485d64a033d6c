#pragma once
// The focus ring: one look for every focusable control, seen in both themes. While the
// user works with the keyboard, the control that has the focus gets a ring drawn around it
// (a layer above its neighbours, clear of mouse input); a mouse press hides it until the
// next key. Lists of cards draw the ring around their focused card instead
// (NavegacionTarjetas), so the list itself gets none. UI thread only.

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace ralvenix {

// Blue, lighter on a dark page: it stands out from the green and red filled buttons too.
QColor colorAnilloFoco(bool oscuro);
// Whether the application's palette is the dark theme's (the page darker than mid-grey).
bool temaOscuroAplicacion();
// A rounded ring of 2.5 px just inside `rect`.
void pintarAnilloFoco(QPainter& p, const QRectF& rect, qreal radio, bool oscuro);

// Starts the ring for the whole application (later calls change nothing).
void instalarAnilloFoco();
// The widget that carries the ring now (null while none shows); for tests.
QWidget* controlConAnilloFoco();
// A widget marked so draws its focus mark itself and gets no ring around it.
void marcarConFocoPropio(QWidget* w);
// Gives `control` the focus with the ring drawn round it however the last input came (the
// mouse included): a default the user is to see before a key presses it.
void enfocarConAnillo(QWidget* control);

}  // namespace ralvenix
