#pragma once
// What the card pages (feeds, producers) share: the wrapping list of same-size cards that
// paints only the cards in sight, and the rounded notice shown instead when it is empty.

#include <QString>

class QListView;
class QVBoxLayout;
class QWidget;

namespace ralvenix {

// Icon mode, left to right, wrapping, static, uniform cards `espacio` apart, no selection,
// frameless, scrolling by pixels.
void configurarListaTarjetas(QListView* lista, int espacio);

// The page's content column: 16 px from the page's sides and top, at most the catalogue's
// width, its rows 16 px apart. Returns the column's layout.
QVBoxLayout* crearColumnaPagina(QWidget* pagina);

// A page-wide holder with the notice at its top: a box named `nombreCaja` (the page styles
// it) with a grey icon over a grey text.
QWidget* crearAvisoListaVacia(const QString& nombreCaja, const QString& icono, const QString& texto);

}  // namespace ralvenix
