#pragma once
// The chart of the pen-count screens: one column per pen ("Promedio Lectura", its mean
// score) and three target lines with diamond markers ("Máximo" orange, "Mínimo" red,
// "Meta" green) through the pens that have that target; pen names turned 90 degrees; the
// value axis up to 5 with a line every 0.25; the legend above. A tap shows a vertical line
// at the nearest pen and a tooltip with each series' value there.
//
// `mostrar` changes values, points and categories in place; the chart is built once.
// A mean that is not finite draws no column. UI thread only.

#include <QString>
#include <QtCharts/QChartView>
#include <array>
#include <memory>
#include <vector>

#include "UI/Tema/SeguidorTema.h"
#include "modelos/Productores/Mediciones/CalculoPuntaje.h"

class QGraphicsLineItem;
QT_BEGIN_NAMESPACE
class QBarSeries;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class QLineSeries;
class QScatterSeries;
QT_END_NAMESPACE

namespace ralvenix {

class GraficaPuntaje : public QChartView {
public:
    explicit GraficaPuntaje(QWidget* padre = nullptr);
    ~GraficaPuntaje() override;

    void mostrar(const std::vector<FilaGraficaPuntaje>& filas);
    // Draws the line and shows the tooltip at pen `indice`.
    void seguir(int indice);

    QBarSet* promedios() const { return promedios_; }
    QBarCategoryAxis* ejeCorrales() const { return ejeX_; }
    QValueAxis* ejeValores() const { return ejeY_; }
    // "Máximo", "Mínimo", "Meta"; the line and its markers.
    QLineSeries* linea(int i) const { return lineas_[static_cast<std::size_t>(i)]; }
    QScatterSeries* marcas(int i) const { return marcas_[static_cast<std::size_t>(i)]; }
    const QString& textoSeguimiento() const { return textoSeguimiento_; }
    QGraphicsLineItem* lineaSeguimiento() const { return lineaSeguimiento_; }

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void colocarLineaSeguimiento();

    QBarSeries* barras_;
    QBarSet* promedios_;
    QBarCategoryAxis* ejeX_;
    QValueAxis* ejeY_;
    std::array<QLineSeries*, 3> lineas_{};
    std::array<QScatterSeries*, 3> marcas_{};
    QGraphicsLineItem* lineaSeguimiento_;
    std::vector<FilaGraficaPuntaje> filas_;
    QStringList claves_;
    int seguido_ = -1;
    QString textoSeguimiento_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
