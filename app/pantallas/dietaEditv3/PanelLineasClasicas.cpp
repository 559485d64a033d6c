#include "pantallas/dietaEditv3/PanelLineasClasicas.h"

#include <QCheckBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/sliderWid.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QWidget* cajaConEtiqueta(const QString& etiqueta, QCheckBox* caja) {
    auto* w = new QWidget;
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(0);
    auto* l = new QLabel(etiqueta);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 8pt;"));
    c->addWidget(l, 0, Qt::AlignHCenter);
    c->addWidget(caja, 0, Qt::AlignHCenter);
    return w;
}

}  // namespace

BarraAgregarAlimento::BarraAgregarAlimento(std::shared_ptr<ProviderDieta> estado, std::function<void()> alCambiarBase,
                                           QWidget* padre)
    : QWidget(padre), estado_(std::move(estado)), alCambiarBase_(std::move(alCambiarBase)) {
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(4, 2, 4, 2);
    fila->addStretch(1);
    bs_ = new QCheckBox(this);
    bh_ = new QCheckBox(this);
    // Whatever the box proposes, a tap turns the basis over.
    connect(bs_, &QCheckBox::clicked, this, [this] { alternarBase(); });
    connect(bh_, &QCheckBox::clicked, this, [this] { alternarBase(); });
    fila->addWidget(cajaConEtiqueta(QStringLiteral("Agregar en BS"), bs_));
    agregar_ = new QPushButton(QStringLiteral("+ Alimento"), this);
    agregar_->setCursor(Qt::PointingHandCursor);
    connect(agregar_, &QPushButton::clicked, this, [this] { abrirSelector(); });
    fila->addSpacing(16);
    fila->addWidget(agregar_);
    fila->addSpacing(16);
    fila->addWidget(cajaConEtiqueta(QStringLiteral("Agregar en BH"), bh_));
    fila->addStretch(1);
    refrescar();
}

void BarraAgregarAlimento::refrescar() {
    const bool enMS = estado_->dieta.agregarBS.value_or(false);
    const QSignalBlocker a(bs_), b(bh_);
    bs_->setChecked(enMS);
    bh_->setChecked(!enMS);
}

void BarraAgregarAlimento::alternarBase() {
    estado_->set_agregarBH(!estado_->dieta.agregarBS.value_or(false));
    refrescar();
    if (alCambiarBase_) alCambiarBase_();
}

void BarraAgregarAlimento::abrirSelector() {
    const int alto = std::max(200, window()->height() / 2);
    mostrarEnVentana(this, std::make_unique<AlimentosDialog>(estado_, alto));
}

ListaLineasClasicas::ListaLineasClasicas(std::shared_ptr<ProviderDieta> estado, QWidget* padre)
    : QWidget(padre), estado_(std::move(estado)) {
    columna_ = new QVBoxLayout(this);
    columna_->setContentsMargins(6, 6, 6, 6);
    columna_->setSpacing(8);
    vacia_ = new QLabel(QStringLiteral("Esta dieta no tiene alimentos aun"), this);
    vacia_->setAlignment(Qt::AlignCenter);
    columna_->addWidget(vacia_);
    columna_->addStretch(1);
    refrescar();
}

void ListaLineasClasicas::refrescar() {
    std::vector<const void*> lineas;
    lineas.reserve(estado_->alimentosDieta.size());
    for (const auto& l : estado_->alimentosDieta) lineas.push_back(l.get());
    if (lineas != lineasMostradas_) {
        lineasMostradas_ = std::move(lineas);
        construir();
        return;
    }
    for (sliderWid* t : tarjetas_) t->refrescar();
}

void ListaLineasClasicas::construir() {
    ++construcciones_;
    // A card may be in the middle of its own handler: it goes once control is back.
    for (sliderWid* t : tarjetas_) {
        t->hide();
        t->deleteLater();
    }
    tarjetas_.clear();
    vacia_->setVisible(estado_->alimentosDieta.empty());
    int posicion = 1;
    for (const auto& linea : estado_->alimentosDieta) {
        auto* tarjeta = new sliderWid(estado_, linea, this);
        columna_->insertWidget(posicion++, tarjeta);
        tarjetas_.push_back(tarjeta);
    }
}

}  // namespace ralvenix
