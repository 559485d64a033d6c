#pragma once
// What the farm screens' charts share: the theme's colours on a chart (without Qt's chart
// themes, which would repaint the series), and pen names as category keys. A category
// axis merges equal texts into one category, yet two pens may share a name: each pen's
// key is its name followed by as many zero-width spaces as earlier pens of that name, so
// every pen keeps its own column, label and points and the label reads the same.
//
// Charts change in place: the categories and column values a chart shows are brought to
// the new ones with as few changes as it takes (a change is a relayout of the chart), and
// a value that is not finite draws no column.

#include <QStringList>
#include <vector>

class QChart;
class QChartView;
QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QBarSet;
QT_END_NAMESPACE

namespace ralvenix {

void aplicarTemaGrafica(QChart* grafica, bool oscuro);

// The last step of building a chart view, while its chart is still empty. A scene polishes
// its items at its first paint at the latest, and the legend's first show then lays the
// whole chart out again, measuring every category label anew (with hundreds of pens, most
// of a screen's first paint); polished now, the first layout with data is the only one.
void asentarGrafica(QChartView* vista);

QStringList categoriasUnicas(const QStringList& nombres);

// `actuales` are the axis' categories, kept by the caller (the axis copies them out).
void cambiarCategorias(QBarCategoryAxis* eje, QStringList& actuales, QStringList nuevas);
void cambiarValores(QBarSet* columnas, const std::vector<double>& valores);

}  // namespace ralvenix
