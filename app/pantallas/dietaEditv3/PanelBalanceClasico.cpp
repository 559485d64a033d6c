#include "pantallas/dietaEditv3/PanelBalanceClasico.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Tema/TemaVisual.h"
#include "pantallas/dietaEditv3/BloquesDietaClasica.h"
#include "pantallas/dietaEditv3/TablaClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QLabel* celdaBalance(const QString& texto, std::uint32_t tinte, int peso, Qt::Alignment alineacion) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alineacion | Qt::AlignVCenter);
    l->setFixedHeight(25);
    l->setStyleSheet(QStringLiteral("background: %1; color: black; font-size: 15px; font-weight: %2;")
                         .arg(colorArgb(tinte).name())
                         .arg(peso));
    return l;
}

}  // namespace

PanelBalanceClasico::PanelBalanceClasico(std::shared_ptr<ProviderDieta> estado, QWidget* padre)
    : QScrollArea(padre), estado_(std::move(estado)) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* contenido = new QWidget;
    auto* columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(8, 8, 8, 8);
    auto* marco = new QFrame(contenido);
    marco->setObjectName(QStringLiteral("tablaBalance"));
    marco->setStyleSheet(QStringLiteral("#tablaBalance { border: 1px solid #9E9E9E; background: #9E9E9E; }"));
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(1, 1, 1, 1);
    rejilla->setSpacing(1);
    const char* const encabezados[] = {"Nutriente", "Aporte", "Requerimiento"};
    for (int c = 0; c < 3; ++c)
        rejilla->addWidget(celdaBalance(QString::fromUtf8(encabezados[c]), 0xFFFFFFFF, 700, Qt::AlignCenter), 0, c);
    const std::vector<FilaBalanceClasica> filas = filasBalanceClasico(estado_->dieta, estado_->requerimientoDieta);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const FilaBalanceClasica& f = filas[i];
        const int fila = static_cast<int>(i) + 1;
        rejilla->addWidget(celdaBalance(QString::fromStdString(f.etiqueta), f.tinte, f.destacada ? 600 : 400, Qt::AlignLeft),
                           fila, 0);
        aportes_.push_back(celdaBalance(QString(), f.tinte, 400, Qt::AlignCenter));
        requerimientos_.push_back(celdaBalance(QString(), f.tinte, 400, Qt::AlignCenter));
        rejilla->addWidget(aportes_.back(), fila, 1);
        rejilla->addWidget(requerimientos_.back(), fila, 2);
    }
    columna->addWidget(marco);
    totales_ = new TablaClasica(2, contenido);
    columna->addWidget(totales_);
    columna->addStretch(1);
    setWidget(contenido);
    refrescar();
}

void PanelBalanceClasico::refrescar() {
    const std::vector<FilaBalanceClasica> filas = filasBalanceClasico(estado_->dieta, estado_->requerimientoDieta);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        aportes_[i]->setText(QString::fromStdString(filas[i].aporte));
        requerimientos_[i]->setText(QString::fromStdString(filas[i].requerimiento));
    }
    std::vector<FilaTablaClasica> totales;
    for (const FilaTextoClasica& f : filasTotalesBalance(estado_->dieta))
        totales.push_back({QString::fromStdString(f.etiqueta), QString::fromStdString(f.valor), TipoCeldaClasica::texto, {}});
    totales_->fijarFilas(std::move(totales));
}

QString PanelBalanceClasico::aporte(int fila) const { return aportes_.at(static_cast<std::size_t>(fila))->text(); }

QString PanelBalanceClasico::requerimiento(int fila) const {
    return requerimientos_.at(static_cast<std::size_t>(fila))->text();
}

}  // namespace ralvenix
