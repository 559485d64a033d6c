#pragma once
// The one-series column chart of the sieve and rumination screens: a column per category,
// a value axis from 0 with a fixed step, and either a colour per column (green where the
// value is desired, red elsewhere) or one colour for all; optionally a legend entry above
// at the start and a labelled horizontal target line, drawn over the plot.
//
// `mostrar` changes values, colours and categories in place; the chart is built once. A
// value that is not finite draws no column. UI thread only.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>
#include <memory>
#include <optional>
#include <vector>

#include "UI/Tema/SeguidorTema.h"

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
QT_BEGIN_NAMESPACE
class QBarSeries;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
QT_END_NAMESPACE

namespace ralvenix {

struct FormaGraficaColumnas {
    double maximo;                       // of the value axis, which starts at 0
    double paso;
    std::optional<QString> leyenda;      // the one legend entry; none: no legend
    std::optional<double> meta;          // the target line's value, labelled "Meta"
    QColor color = QColor(0x60, 0x7D, 0x8B);  // columns without verdicts
};

class GraficaColumnas : public QChartView {
public:
    explicit GraficaColumnas(FormaGraficaColumnas forma, QWidget* padre = nullptr);
    ~GraficaColumnas() override;

    // `deseados`, when given, one per value: green when true, red when false.
    void mostrar(const QStringList& categorias, const std::vector<double>& valores,
                 const std::optional<std::vector<bool>>& deseados = std::nullopt);
    void fijarMaximo(double maximo);

    QBarSeries* serie() const { return barras_; }
    QBarSet* columnas() const { return columnas_; }
    QBarCategoryAxis* ejeCategorias() const { return ejeX_; }
    QValueAxis* ejeValores() const { return ejeY_; }
    QGraphicsLineItem* lineaMeta() const { return lineaMeta_; }
    // The colour column `i` is painted in.
    QColor colorDe(int i) const;

private:
    void colocarMeta();

    FormaGraficaColumnas forma_;
    QBarSeries* barras_;
    QBarSet* columnas_;
    QBarCategoryAxis* ejeX_;
    QValueAxis* ejeY_;
    QGraphicsLineItem* lineaMeta_ = nullptr;
    QGraphicsSimpleTextItem* textoMeta_ = nullptr;
    QStringList categorias_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
