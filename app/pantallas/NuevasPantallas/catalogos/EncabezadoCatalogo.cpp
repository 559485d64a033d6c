#include "pantallas/NuevasPantallas/catalogos/EncabezadoCatalogo.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/DegradadoEncabezado.h"
#include "UI/Entradas/CampoTexto.h"
#include "pantallas/NuevasPantallas/catalogos/AnchoEncabezado.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoBusquedaCatalogo(const QString& pista) {
    AspectoCampo a;
    a.etiqueta = pista;
    a.relleno = true;
    a.rellenoOscuro = a.rellenoClaro = 0xFFFFFFFF;
    a.textoOscuro = a.textoClaro = 0xFF212121;
    a.iconoInicial = QStringLiteral("search");
    a.lineasMensaje = 0;
    return a;
}

OpcionesBotonSimple opcionesDescargaCatalogo() {
    OpcionesBotonSimple o;
    o.altura = 40;
    o.colorFondo = 0xFFFFFFFF;
    o.colorText = 0xFF1B5E20;
    o.fontWeight = 600;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = QStringLiteral("add");
    o.paddingLeft = 14;
    o.paddingRight = 14;
    return o;
}

}  // namespace

EncabezadoCatalogo::EncabezadoCatalogo(Textos textos, std::function<void(const QString&)> alBuscar,
                                       std::function<void()> alDescargar, QWidget* padre)
    : QWidget(padre), textos_(std::move(textos)) {
    disposicion_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    disposicion_->setContentsMargins(28, 24, 28, 24);
    disposicion_->setSpacing(16);
    columnaTextos_ = new QVBoxLayout;
    columnaTextos_->setSpacing(6);
    titulo_ = new QLabel(textos_.titulo, this);
    cuenta_ = new QLabel(this);
    cuenta_->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.9); font-size: 15px;"));
    boton_ = new BotonSimple(std::move(alDescargar), textos_.boton, opcionesDescargaCatalogo(), this);
    columnaTextos_->addWidget(titulo_);
    columnaTextos_->addWidget(cuenta_);
    columnaTextos_->addSpacing(6);
    columnaTextos_->addWidget(boton_);
    disposicion_->addLayout(columnaTextos_, 1);
    busqueda_ = new CampoTexto(
        controlador_, [](const QString&) { return std::optional<std::string>(); }, aspectoBusquedaCatalogo(textos_.pista),
        this);
    busqueda_->alCambiar(std::move(alBuscar));
    disposicion_->addWidget(busqueda_, 0, Qt::AlignVCenter);
    fijarCuenta(0);
    colocar(1280);
}

QString EncabezadoCatalogo::textoCuenta() const { return cuenta_->text(); }

void EncabezadoCatalogo::fijarCuenta(std::size_t cuenta) {
    cuenta_->setText(QString::number(cuenta) + textos_.sufijoCuenta);
}

void EncabezadoCatalogo::fijarOcupado(bool ocupado) { boton_->setVisible(!ocupado); }

void EncabezadoCatalogo::colocar(int anchoVentana) {
    angosto_ = catalogos::encabezadoAngosto(anchoVentana);
    disposicion_->setDirection(angosto_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const Qt::Alignment alineacion = angosto_ ? Qt::AlignHCenter : Qt::AlignLeft;
    titulo_->setStyleSheet(QStringLiteral("color: white; font-weight: 700; font-size: %1pt;").arg(angosto_ ? 25 : 38));
    titulo_->setAlignment(alineacion);
    cuenta_->setAlignment(alineacion);
    columnaTextos_->setAlignment(titulo_, alineacion);
    columnaTextos_->setAlignment(cuenta_, alineacion);
    columnaTextos_->setAlignment(boton_, alineacion);
    if (angosto_) {
        busqueda_->setMinimumWidth(0);
        busqueda_->setMaximumWidth(QWIDGETSIZE_MAX);
        disposicion_->setAlignment(busqueda_, {});
    } else {
        busqueda_->setFixedWidth(kAnchoBusqueda);
        disposicion_->setAlignment(busqueda_, Qt::AlignVCenter);
    }
}

void EncabezadoCatalogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pintarCajaEncabezado(p, QRectF(rect()));
}

}  // namespace ralvenix
