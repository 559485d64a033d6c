#include "pantallas/PantallaDieta/InterruptoresBase.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/CajasBaseClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

InterruptoresBase::InterruptoresBase(std::shared_ptr<ProviderDieta> estado, std::function<void()> alAlternar,
                                     QWidget* padre)
    : QWidget(padre), estado_(std::move(estado)) {
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(14);
    bs_ = new QCheckBox(QStringLiteral("Ajuste BS"), this);
    bh_ = new QCheckBox(QStringLiteral("Ajuste BH"), this);
    bs_->setCursor(Qt::PointingHandCursor);
    bh_->setCursor(Qt::PointingHandCursor);
    fila->addWidget(bs_);
    fila->addWidget(bh_);
    enlazarCajasBase(bs_, bh_, estado_, std::move(alAlternar));
    refrescar();
}

void InterruptoresBase::refrescar() { mostrarBase(bs_, bh_, *estado_); }

void InterruptoresBase::aplicarTema(bool oscuro) {
    setStyleSheet(QStringLiteral("QCheckBox { color: %1; font-size: 14px; font-weight: 600; }")
                      .arg(colorTextoTema(oscuro).name()));
}

BotonSimple* botonAgregarAlimento(std::shared_ptr<ProviderDieta> estado, QWidget* padre) {
    OpcionesBotonSimple o;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = QStringLiteral("add_circle");
    o.altura = 42;
    auto* boton = new BotonSimple({}, QStringLiteral(" Agregar alimento "), o, padre);
    QObject::connect(boton, &QAbstractButton::clicked, boton, [boton, estado] { abrirAlimentosDialog(boton, estado); });
    return boton;
}

}  // namespace ralvenix
