#pragma once
// The outlined look the inputs of a form share, whatever their kind (a text field, a
// drop-down): filled with the page's colour, a grey outline that turns brand green with the
// focus, 6 px corners, 15 px text. `selector` names the widget class the sheet styles.

#include <QColor>
#include <QString>

namespace ralvenix {

inline constexpr int kAltoCampoContorno = 46;

QString estiloContorno(const QString& selector, const QColor& texto, bool oscuro);

}  // namespace ralvenix
