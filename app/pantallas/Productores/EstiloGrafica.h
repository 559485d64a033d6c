#pragma once
// What the farm screens' charts share: the theme's colours on a chart (without Qt's chart
// themes, which would repaint the series), and pen names as category keys. A category
// axis merges equal texts into one category, yet two pens may share a name: each pen's
// key is its name followed by as many zero-width spaces as earlier pens of that name, so
// every pen keeps its own column, label and points and the label reads the same.

#include <QStringList>
#include <vector>

class QChart;

namespace ralvenix {

void aplicarTemaGrafica(QChart* grafica, bool oscuro);

QStringList categoriasUnicas(const QStringList& nombres);

}  // namespace ralvenix
