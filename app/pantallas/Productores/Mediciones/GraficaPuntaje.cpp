/*
 * Shows pen means as columns with target lines over them, and follows one pen with a dashed line
 * and a tooltip. The constructor builds the series once; `mostrar` then refreshes them from the
 * rows and keeps a copy of those rows for the tooltip. A press on the plot is turned into a row
 * index for `seguir`, which remembers it, builds the text and places the line. That index ties the
 * parts together: it is the category's position, the x of the target points and the place in the
 * stored rows.
 */
#include "pantallas/Productores/Mediciones/GraficaPuntaje.h"

#include <QGraphicsLineItem>
#include <QMouseEvent>
#include <QToolTip>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <optional>

#include "base/FormasTexto.h"
#include "pantallas/Productores/Mediciones/EstiloGrafica.h"

namespace ralvenix {
namespace {

// The member pointer says which optional target of a row feeds the series, so one loop serves all
// the targets.
struct SerieMeta {
    const char* nombre;
    QColor color;
    std::optional<double> FilaGraficaPuntaje::*valor;
};

// The order here is also the index into `lineas_` and `marcas_`, so a reordering changes what
// `linea(i)` and `marcas(i)` return.
const std::array<SerieMeta, 3>& seriesMeta() {
    static const std::array<SerieMeta, 3> series{{
        {"Máximo", QColor(0xFF, 0x98, 0x00), &FilaGraficaPuntaje::max},
        {"Mínimo", QColor(0xF4, 0x43, 0x36), &FilaGraficaPuntaje::min},
        {"Meta", QColor(0x4C, 0xAF, 0x50), &FilaGraficaPuntaje::correcto},
    }};
    return series;
}

constexpr double kPuntajeMaximo = 5.0;

QString textoValorGrafica(double v) { return QString::fromStdString(textoNumero(v)); }

}  // namespace

GraficaPuntaje::GraficaPuntaje(QWidget* padre) : QChartView(padre) {
    auto* g = new QChart;
    g->setAnimationOptions(QChart::NoAnimation);
    g->legend()->setAlignment(Qt::AlignTop);
    g->setMargins(QMargins(4, 4, 4, 4));
    // The view's own first chart is released, not deleted, by setChart.
    std::unique_ptr<QChart> previa(chart());
    setChart(g);
    setRenderHint(QPainter::Antialiasing);

    barras_ = new QBarSeries;
    barras_->setName(QStringLiteral("Promedio Lectura"));
    promedios_ = new QBarSet(QStringLiteral("Promedio Lectura"));
    promedios_->setColor(QColor(0x21, 0x96, 0xF3));
    promedios_->setBorderColor(Qt::transparent);
    barras_->append(promedios_);
    g->addSeries(barras_);

    ejeX_ = new QBarCategoryAxis;
    ejeX_->setLabelsAngle(-90);
    // Pen names are shown whole: the axis otherwise cuts them to "…" to fit its own guess of
    // the room it has.
    ejeX_->setTruncateLabels(false);
    ejeY_ = new QValueAxis;
    ejeY_->setRange(0, kPuntajeMaximo);
    ejeY_->setTickType(QValueAxis::TicksDynamic);
    ejeY_->setTickAnchor(0);
    ejeY_->setTickInterval(0.25);
    ejeY_->setLabelFormat(QStringLiteral("%.2f"));
    ejeY_->setTruncateLabels(false);
    g->addAxis(ejeX_, Qt::AlignBottom);
    g->addAxis(ejeY_, Qt::AlignLeft);
    barras_->attachAxis(ejeX_);
    barras_->attachAxis(ejeY_);

    for (std::size_t i = 0; i < seriesMeta().size(); ++i) {
        const SerieMeta& s = seriesMeta()[i];
        lineas_[i] = new QLineSeries;
        lineas_[i]->setName(QString::fromUtf8(s.nombre));
        lineas_[i]->setPen(QPen(s.color, 2));
        marcas_[i] = new QScatterSeries;
        marcas_[i]->setName(QString::fromUtf8(s.nombre));
        marcas_[i]->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
        marcas_[i]->setMarkerSize(11);
        marcas_[i]->setColor(s.color);
        marcas_[i]->setBorderColor(s.color);
        // A series has to be on the chart before axes can be attached to it, and before the legend
        // has markers to hide for it.
        for (QXYSeries* serie : {static_cast<QXYSeries*>(lineas_[i]), static_cast<QXYSeries*>(marcas_[i])}) {
            g->addSeries(serie);
            serie->attachAxis(ejeX_);
            serie->attachAxis(ejeY_);
        }
        // The markers belong to their line: one legend entry per target.
        for (QLegendMarker* m : g->legend()->markers(marcas_[i])) m->setVisible(false);
    }

    lineaSeguimiento_ = new QGraphicsLineItem(g);
    lineaSeguimiento_->setZValue(20);
    lineaSeguimiento_->hide();
    // The line is a plain graphics item that does not follow the axes, so each change of the plot
    // area places it again.
    connect(g, &QChart::plotAreaChanged, this, [this] { colocarLineaSeguimiento(); });

    // The callback sets the tracking line's pen as well as the chart's colours, so that item is
    // created beforehand.
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        aplicarTemaGrafica(chart(), oscuro);
        lineaSeguimiento_->setPen(QPen(oscuro ? QColor(Qt::white) : QColor(Qt::black), 1, Qt::DashLine));
    });
    asentarGrafica(this);
}

GraficaPuntaje::~GraficaPuntaje() = default;

void GraficaPuntaje::mostrar(const std::vector<FilaGraficaPuntaje>& filas) {
    QStringList nombres;
    nombres.reserve(static_cast<qsizetype>(filas.size()));
    for (const auto& f : filas) nombres << QString::fromStdString(f.nombre);
    cambiarCategorias(ejeX_, claves_, categoriasUnicas(nombres));
    std::vector<double> promedios;
    promedios.reserve(filas.size());
    for (const auto& f : filas) promedios.push_back(f.promedio);
    cambiarValores(promedios_, promedios);
    const auto n = static_cast<qsizetype>(filas.size());
    for (std::size_t s = 0; s < seriesMeta().size(); ++s) {
        // Pens without the target add no point, and the line runs straight past them: targets 3
        // and 4 at pens 0 and 2 give (0, 3) and (2, 4), with no marker at pen 1.
        QList<QPointF> puntos;
        for (std::size_t i = 0; i < filas.size(); ++i)
            if (const auto& v = filas[i].*(seriesMeta()[s].valor)) puntos << QPointF(static_cast<double>(i), *v);
        // Line and markers are always given the same points, so comparing the line's is enough for
        // both.
        if (lineas_[s]->points() != puntos) {
            lineas_[s]->replace(puntos);
            marcas_[s]->replace(puntos);
        }
    }
    // The rows are stored before `seguir` runs, since it reads its texts and its bounds from them.
    filas_ = filas;
    // The followed position is dropped when the new rows no longer reach it: position 4 is
    // forgotten with 3 rows, while position 1 is kept and its tooltip shown again with the new
    // values.
    if (seguido_ >= n) seguido_ = -1;
    if (seguido_ >= 0) seguir(seguido_);
}

// An index outside the rows is ignored and leaves the pen followed so far unchanged. The tooltip
// leaves out a mean that is not finite and targets the pen lacks.
void GraficaPuntaje::seguir(int indice) {
    if (indice < 0 || indice >= static_cast<int>(filas_.size())) return;
    seguido_ = indice;
    const FilaGraficaPuntaje& f = filas_[static_cast<std::size_t>(indice)];
    QStringList lineas{QString::fromStdString(f.nombre)};
    if (std::isfinite(f.promedio)) lineas << QStringLiteral("Promedio Lectura: ") + textoValorGrafica(f.promedio);
    for (const SerieMeta& s : seriesMeta())
        if (const auto& v = f.*(s.valor)) lineas << QString::fromUtf8(s.nombre) + QStringLiteral(": ") + textoValorGrafica(*v);
    textoSeguimiento_ = lineas.join(QLatin1Char('\n'));
    colocarLineaSeguimiento();
    // The tooltip is anchored at the top of the pen's column; the point goes from chart to view to
    // screen coordinates, which showText expects.
    const QPointF arriba = chart()->mapToPosition(QPointF(indice, ejeY_->max()), barras_);
    QToolTip::showText(mapToGlobal(mapFromScene(arriba)), textoSeguimiento_, this);
}

void GraficaPuntaje::colocarLineaSeguimiento() {
    if (seguido_ < 0) {
        lineaSeguimiento_->hide();
        return;
    }
    const QRectF area = chart()->plotArea();
    const double x = chart()->mapToPosition(QPointF(seguido_, 0), barras_).x();
    lineaSeguimiento_->setLine(x, area.top(), x, area.bottom());
    lineaSeguimiento_->show();
}

void GraficaPuntaje::mousePressEvent(QMouseEvent* evento) {
    QChartView::mousePressEvent(evento);
    // Presses on the legend or the axis labels are ignored. The empty check also keeps the clamp
    // below from getting an upper bound of -1.
    if (filas_.empty() || !chart()->plotArea().contains(mapToScene(evento->position().toPoint()))) return;
    const QPointF valor = chart()->mapToValue(mapToScene(evento->position().toPoint()), barras_);
    // Column i is centred on x = i, so rounding finds the nearest pen: 2.4 gives 2 and 2.6 gives
    // 3. The axis reaches half a category beyond both ends, so with 4 pens a press at 3.5 rounds
    // to 4 and is clamped to 3.
    seguir(std::clamp(static_cast<int>(std::lround(valor.x())), 0, static_cast<int>(filas_.size()) - 1));
}

}  // namespace ralvenix
