#include "pantallas/NuevasPantallas/productores/EncabezadoProductores.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/DegradadoEncabezado.h"
#include "pantallas/Productores/ReglasListaProductores.h"

namespace ralvenix {
namespace {

OpcionesBotonSimple opcionesAccionEncabezado(const QString& icono, bool chip) {
    OpcionesBotonSimple o;
    o.altura = chip ? 34 : 40;
    o.bordeRadius = chip ? 17 : 10;
    o.colorFondo = chip ? 0x33FFFFFF : 0xFFFFFFFF;
    o.colorText = chip ? 0xFFFFFFFF : 0xFF1B5E20;
    o.fontSize = chip ? 13 : 15;
    o.fontWeight = 600;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = icono;
    o.paddingLeft = 14;
    o.paddingRight = 14;
    o.sombraElevation = chip ? 0 : 2;
    return o;
}

}  // namespace

EncabezadoProductores::EncabezadoProductores(std::function<void()> alAbrirDietasClasicas,
                                             std::function<void()> alDiagnosticar, QWidget* padre)
    : QWidget(padre) {
    disposicion_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    disposicion_->setContentsMargins(28, 24, 28, 24);
    disposicion_->setSpacing(16);
    textos_ = new QVBoxLayout;
    textos_->setSpacing(6);
    titulo_ = new QLabel(QStringLiteral("Productores"), this);
    cuenta_ = new QLabel(this);
    cuenta_->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.9); font-size: 15px;"));
    verDietas_ = new BotonSimple(alAbrirDietasClasicas, QStringLiteral("Ver dietas clásicas"),
                                 opcionesAccionEncabezado(QStringLiteral("history"), false), this);
    textos_->addWidget(titulo_);
    textos_->addWidget(cuenta_);
    textos_->addSpacing(6);
    textos_->addWidget(verDietas_);
    disposicion_->addLayout(textos_, 1);

    acciones_ = new QWidget(this);
    auto* columna = new QVBoxLayout(acciones_);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(10);
    dietas_ = new BotonSimple(std::move(alAbrirDietasClasicas), QStringLiteral("Dietas clásicas"),
                              opcionesAccionEncabezado(QStringLiteral("history"), false), acciones_);
    gestion_ = new BotonSimple(std::move(alDiagnosticar), QStringLiteral("Gestión de productores"),
                               opcionesAccionEncabezado(QStringLiteral("groups"), true), acciones_);
    columna->addWidget(dietas_, 0, Qt::AlignRight);
    columna->addWidget(gestion_, 0, Qt::AlignRight);
    disposicion_->addWidget(acciones_, 0, Qt::AlignVCenter);
    fijarCuenta(0);
    colocar(1280);
}

QString EncabezadoProductores::textoCuenta() const { return cuenta_->text(); }

void EncabezadoProductores::fijarCuenta(std::size_t cuenta) {
    cuenta_->setText(QString::number(cuenta) + QStringLiteral(" productores registrados"));
}

void EncabezadoProductores::colocar(int anchoVentana) {
    angosto_ = encabezadoProductoresAngosto(anchoVentana);
    const Qt::Alignment alineacion = angosto_ ? Qt::AlignHCenter : Qt::AlignLeft;
    titulo_->setStyleSheet(QStringLiteral("color: white; font-weight: 700; font-size: %1pt;").arg(angosto_ ? 25 : 38));
    titulo_->setAlignment(alineacion);
    cuenta_->setAlignment(alineacion);
    textos_->setAlignment(titulo_, alineacion);
    textos_->setAlignment(cuenta_, alineacion);
    textos_->setAlignment(verDietas_, alineacion);
    verDietas_->setVisible(angosto_);
    acciones_->setVisible(!angosto_);
}

void EncabezadoProductores::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pintarCajaEncabezado(p, QRectF(rect()));
}

}  // namespace ralvenix
