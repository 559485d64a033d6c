/*
 * Builds a column chart once and afterwards only changes its data, its axis maximum and the place
 * of its target line. The constructor adds the series and axes to the chart before attaching one
 * to the other, as Qt Charts requires. Each update sets categories, then values, then the
 * verdicts, which are kept as the selection state of the columns. The target line is a plain
 * graphics item outside the axes' control, so it is placed again whenever the plot area or the
 * maximum changes.
 */
#include "pantallas/Productores/Mediciones/GraficaColumnas.h"

#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include "pantallas/Productores/Mediciones/EstiloGrafica.h"

namespace ralvenix {
namespace {

const QColor kVerdeDeseado(0x4C, 0xAF, 0x50);
const QColor kRojoNoDeseado(0xF4, 0x43, 0x36);
const QColor kVerdeMeta(0x2E, 0x7D, 0x32);

}  // namespace

GraficaColumnas::GraficaColumnas(FormaGraficaColumnas forma, QWidget* padre) : QChartView(padre), forma_(std::move(forma)) {
    auto* g = new QChart;
    g->setAnimationOptions(QChart::NoAnimation);
    g->setMargins(QMargins(4, 4, 4, 4));
    // The view's own first chart is released, not deleted, by setChart.
    std::unique_ptr<QChart> previa(chart());
    setChart(g);
    setRenderHint(QPainter::Antialiasing);

    barras_ = new QBarSeries;
    barras_->setName(QStringLiteral("%"));
    columnas_ = new QBarSet(forma_.leyenda.value_or(QStringLiteral("%")));
    columnas_->setBorderColor(Qt::transparent);
    // Without verdicts every column has the series' colour; with them, red unless
    // selected, and the selected (desired) ones green.
    columnas_->setColor(forma_.color);
    columnas_->setSelectedColor(kVerdeDeseado);
    barras_->append(columnas_);
    g->addSeries(barras_);
    ejeX_ = new QBarCategoryAxis;
    ejeY_ = new QValueAxis;
    // Dynamic ticks start at the anchor and repeat at the interval whatever the maximum is: a step
    // of 10 with a maximum of 35 gives 0, 10, 20 and 30.
    ejeY_->setTickType(QValueAxis::TicksDynamic);
    ejeY_->setTickAnchor(0);
    ejeY_->setTickInterval(forma_.paso);
    ejeY_->setLabelFormat(QStringLiteral("%g"));
    ejeY_->setRange(0, forma_.maximo);
    g->addAxis(ejeX_, Qt::AlignBottom);
    g->addAxis(ejeY_, Qt::AlignLeft);
    barras_->attachAxis(ejeX_);
    barras_->attachAxis(ejeY_);
    g->legend()->setVisible(forma_.leyenda.has_value());
    g->legend()->setAlignment(Qt::AlignTop);
    g->legend()->setContentsMargins(0, 0, 0, 0);

    if (forma_.meta) {
        // As children of the chart, the line and its label are deleted with it and use its
        // coordinates, the ones mapToPosition returns.
        lineaMeta_ = new QGraphicsLineItem(g);
        lineaMeta_->setPen(QPen(kVerdeMeta, 2));
        lineaMeta_->setZValue(10);
        textoMeta_ = new QGraphicsSimpleTextItem(QStringLiteral("Meta"), g);
        textoMeta_->setBrush(kVerdeMeta);
        textoMeta_->setZValue(10);
        connect(g, &QChart::plotAreaChanged, this, [this] { colocarMeta(); });
    }
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTemaGrafica(chart(), oscuro); });
    asentarGrafica(this);
}

GraficaColumnas::~GraficaColumnas() = default;

// `deseados` is indexed without a check, so it needs at least as many entries as `valores`.
// Verdicts true, false, true select columns 0 and 2 and deselect column 1. This comes after the
// values, because the columns must exist to be selected.
void GraficaColumnas::mostrar(const QStringList& categorias, const std::vector<double>& valores,
                              const std::optional<std::vector<bool>>& deseados) {
    cambiarCategorias(ejeX_, categorias_, categorias);
    cambiarValores(columnas_, valores);
    const auto n = static_cast<int>(valores.size());
    if (deseados) {
        if (columnas_->color() != kRojoNoDeseado) columnas_->setColor(kRojoNoDeseado);
        QList<int> si, no;
        for (int i = 0; i < n; ++i) ((*deseados)[static_cast<std::size_t>(i)] ? si : no) << i;
        columnas_->deselectBars(no);
        columnas_->selectBars(si);
    }
}

// A new maximum moves the target's height even when the plot area keeps its size and sends no
// signal, hence the direct call.
void GraficaColumnas::fijarMaximo(double maximo) {
    if (ejeY_->max() == maximo) return;
    ejeY_->setMax(maximo);
    colocarMeta();
}

QColor GraficaColumnas::colorDe(int i) const {
    return columnas_->isBarSelected(i) ? columnas_->selectedColor() : columnas_->color();
}

void GraficaColumnas::colocarMeta() {
    // Charts without a target have neither item, and `fijarMaximo` calls this for them too.
    if (!lineaMeta_) return;
    const QRectF area = chart()->plotArea();
    const double y = chart()->mapToPosition(QPointF(0, *forma_.meta), barras_).y();
    lineaMeta_->setLine(area.left(), y, area.right(), y);
    // The label sits above the line, 4 units in from the right edge and 2 clear of the line.
    textoMeta_->setPos(area.right() - textoMeta_->boundingRect().width() - 4, y - textoMeta_->boundingRect().height() - 2);
}

}  // namespace ralvenix
