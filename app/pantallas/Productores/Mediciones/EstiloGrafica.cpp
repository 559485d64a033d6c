/*
 * Colours charts and brings their categories and columns up to date by comparing what is shown
 * with what is wanted. Callers first turn names into unique keys, then hand over the categories
 * and the values. Unchanged data causes no call that alters the chart.
 */
#include "pantallas/Productores/Mediciones/EstiloGrafica.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHash>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <cmath>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>

#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

// Colours only the axes already on the chart, so it has to run after they are added.
void aplicarTemaGrafica(QChart* grafica, bool oscuro) {
    const QColor texto = colorTextoTema(oscuro);
    const QColor rejilla = oscuro ? QColor(0x44, 0x44, 0x44) : QColor(0xDD, 0xDD, 0xDD);
    grafica->setBackgroundBrush(colorFondoPagina(oscuro));
    grafica->setBackgroundRoundness(0);
    grafica->legend()->setLabelColor(texto);
    for (QAbstractAxis* eje : grafica->axes()) {
        eje->setLabelsColor(texto);
        eje->setGridLineColor(rejilla);
        eje->setLinePenColor(rejilla);
    }
}

void asentarGrafica(QChartView* vista) {
    // The scene's pending polish is a queued call to the scene.
    QCoreApplication::sendPostedEvents(vista->scene(), QEvent::MetaCall);
}

// For "A", "B", "A" the keys are "A", "B" and "A" plus one U+200B; a third "A" would get two.
QStringList categoriasUnicas(const QStringList& nombres) {
    QStringList claves;
    claves.reserve(nombres.size());
    QHash<QString, int> vistos;
    for (const QString& n : nombres) {
        // A name not met before enters the hash with 0, so its first key is the bare name.
        int& veces = vistos[n];
        claves << n + QString(veces, QChar(0x200B));
        ++veces;
    }
    return claves;
}

void cambiarCategorias(QBarCategoryAxis* eje, QStringList& actuales, QStringList nuevas) {
    if (nuevas == actuales) return;
    // Pens are only added: new categories go after the present ones.
    if (nuevas.size() > actuales.size() && nuevas.mid(0, actuales.size()) == actuales)
        eje->append(nuevas.mid(actuales.size()));
    else
        eje->setCategories(nuevas);
    actuales = std::move(nuevas);
}

// Surplus columns go first, then differing ones are replaced and missing ones gathered for the
// end. Going from 3 columns to 5 values compares 0 to 2 and appends 3 and 4.
void cambiarValores(QBarSet* columnas, const std::vector<double>& valores) {
    const auto n = static_cast<int>(valores.size());
    if (columnas->count() > n) columnas->remove(n, columnas->count() - n);
    QList<qreal> nuevos;
    for (int i = 0; i < n; ++i) {
        // Zero also keeps the comparison below working: NaN differs even from itself and would be
        // replaced at every call.
        const double v = std::isfinite(valores[static_cast<std::size_t>(i)]) ? valores[static_cast<std::size_t>(i)] : 0.0;
        if (i >= columnas->count())
            nuevos << v;
        else if (columnas->at(i) != v)
            columnas->replace(i, v);
    }
    // In one call: each append lays the chart's columns out again.
    if (!nuevos.isEmpty()) columnas->append(nuevos);
}

}  // namespace ralvenix
