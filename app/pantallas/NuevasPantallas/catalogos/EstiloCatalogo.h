#pragma once
// The look the catalogue pages and the viewer share: the page background, the white (or
// dark) boxes with a soft shadow, plain-text labels and small tinted labels. Stored texts
// always go through etiquetaPlana: automatic rich-text detection would render markup that
// arrives in shared or imported records.

#include <QColor>
#include <QLabel>
#include <QString>
#include <cstdint>

namespace ralvenix {

QColor fondoCatalogo(bool oscuro);
QColor cajaCatalogo(bool oscuro);
QColor textoCatalogo(bool oscuro);
QColor textoSecundarioCatalogo(bool oscuro);

QLabel* etiquetaPlana(const QString& texto, const QString& estilo, QWidget* padre = nullptr);
// A pill label: the text in `color` on a pale tint of it.
QLabel* etiquetaTinte(const QString& texto, std::uint32_t color, QWidget* padre = nullptr);
// Turns the widget into a rounded box of that colour with a soft shadow.
void hacerCaja(QWidget* w, const QColor& fondo, int radio = 16, bool sombra = true);

// The wide content column of the pages: at most this wide, centred.
inline constexpr int kAnchoMaximoCatalogo = 1600;

}  // namespace ralvenix
