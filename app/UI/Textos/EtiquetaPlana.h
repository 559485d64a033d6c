#pragma once
// A label that shows its text as plain text: names, notes and messages may come from other
// accounts or from the user, and QLabel's automatic rich-text detection would render a
// text that looks like markup.

#include <QString>

class QLabel;
class QWidget;

namespace ralvenix {

QLabel* nuevaEtiquetaPlana(const QString& texto, QWidget* padre = nullptr);

}  // namespace ralvenix
