#include "pantallas/dietaEditv3/sliderWid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/SeguidorTema.h"
#include "modelos/CalculoClasico/CantidadLineaClasica.h"
#include "pantallas/dietaEditv3/EdicionesLineaClasica.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QPushButton* botonTarjeta(QWidget* padre) {
    auto* b = new QPushButton(padre);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(20, 20));
    return b;
}

QToolButton* flechaTarjeta(QWidget* padre) {
    auto* b = new QToolButton(padre);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(28, 28));
    return b;
}

}  // namespace

sliderWid::sliderWid(std::shared_ptr<ProviderDieta> estado, std::shared_ptr<AlimentosDietas> linea, QWidget* padre)
    : QFrame(padre), estado_(std::move(estado)), linea_(std::move(linea)), maximo_(maximoDeslizadorInicial(linea_->BH_kg)) {
    setObjectName(QStringLiteral("tarjetaLineaClasica"));
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 6, 10, 6);
    columna->setSpacing(2);

    auto* filaNombre = new QHBoxLayout;
    nombre_ = new QLabel(this);
    nombre_->setTextFormat(Qt::PlainText);
    filaNombre->addWidget(nombre_, 1);
    auto* lapiz = new QLabel(this);
    lapiz->setObjectName(QStringLiteral("lapiz"));
    filaNombre->addWidget(lapiz);
    columna->addLayout(filaNombre);

    auto* filaPrecio = new QHBoxLayout;
    auto* borrar = botonTarjeta(this);
    borrar->setObjectName(QStringLiteral("borrar"));
    borrar->setText(QStringLiteral("Delete"));
    connect(borrar, &QPushButton::clicked, this, [this] { iniciarSinEsperar(eliminar()); });
    filaPrecio->addWidget(borrar);
    filaPrecio->addStretch(1);
    precio_ = botonTarjeta(this);
    connect(precio_, &QPushButton::clicked, this, [this] { iniciarSinEsperar(editarPrecio()); });
    filaPrecio->addWidget(precio_);
    columna->addLayout(filaPrecio);

    auto* filaCantidad = new QHBoxLayout;
    auto* bajarBoton = flechaTarjeta(this);
    bajarBoton->setObjectName(QStringLiteral("bajar"));
    connect(bajarBoton, &QToolButton::clicked, this, [this] { bajar(); });
    cantidad_ = botonTarjeta(this);
    connect(cantidad_, &QPushButton::clicked, this, [this] { iniciarSinEsperar(editarCantidad()); });
    auto* subirBoton = flechaTarjeta(this);
    subirBoton->setObjectName(QStringLiteral("subir"));
    connect(subirBoton, &QToolButton::clicked, this, [this] { subir(); });
    filaCantidad->addWidget(bajarBoton);
    filaCantidad->addWidget(cantidad_, 1);
    filaCantidad->addWidget(subirBoton);
    columna->addLayout(filaCantidad);

    auto* filaDeslizador = new QHBoxLayout;
    deslizador_ = new QSlider(Qt::Horizontal, this);
    deslizador_->setRange(0, kDivisiones);
    deslizador_->setVisible(false);
    connect(deslizador_, &QSlider::valueChanged, this, [this](int v) { moverDeslizador(v); });
    connect(deslizador_, &QSlider::sliderReleased, this, [this] { soltar(); });
    hueco_ = new QWidget(this);
    hueco_->setFixedHeight(48);
    filaDeslizador->addWidget(deslizador_, 1);
    filaDeslizador->addWidget(hueco_, 1);
    ojo_ = flechaTarjeta(this);
    ojo_->setIconSize(QSize(22, 22));
    connect(ojo_, &QToolButton::clicked, this, [this] { alternarDeslizador(); });
    filaDeslizador->addWidget(ojo_);
    columna->addLayout(filaDeslizador);

    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    refrescar();
}

sliderWid::~sliderWid() = default;

bool sliderWid::deslizadorVisible() const { return !deslizador_->isHidden(); }
QString sliderWid::textoCantidad() const { return cantidad_->text(); }
QString sliderWid::textoPrecio() const { return precio_->text(); }

void sliderWid::refrescar() {
    const bool enMS = estado_->dieta.agregarBS.value_or(false);
    nombre_->setText(QString::fromStdString(linea_->nombre.value_or("")));
    precio_->setText(QString::fromStdString(textoPlanoClasico(linea_->precioKg) + " $"));
    cantidad_->setText(QString::fromStdString(textoDosDecimales(cantidadMostrada(*linea_, enMS)) + " kg"));
    maximo_ = maximoDeslizadorTrasCambio(maximo_, linea_->BH_kg, false);
    colocarDeslizador();
}

void sliderWid::colocarDeslizador() {
    if (deslizador_->isSliderDown()) return;
    const QSignalBlocker quieto(deslizador_);
    const double fraccion = maximo_ > 0 ? linea_->BH_kg / maximo_ : 0;
    deslizador_->setValue(static_cast<int>(std::lround(std::clamp(fraccion, 0.0, 1.0) * kDivisiones)));
}

void sliderWid::aplicarTema(bool oscuro) {
    const QColor texto = oscuro ? QColor(0xEC, 0xEF, 0xF1) : QColor(0x21, 0x21, 0x21);
    const QColor verde = oscuro ? QColor(0x81, 0xC7, 0x84) : QColor(0x2E, 0x7D, 0x32);
    setStyleSheet(QStringLiteral("#tarjetaLineaClasica { background: %1; border-radius: 10px; }"
                                 "QLabel, QPushButton { color: %2; font-size: 14px; }")
                      .arg(oscuro ? QStringLiteral("#30363D") : QStringLiteral("#EEEEEE"), texto.name()));
    nombre_->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 15px;"));
    findChild<QLabel*>(QStringLiteral("lapiz"))->setPixmap(pixmapIcono(QStringLiteral("edit"), 18, texto, devicePixelRatioF()));
    findChild<QPushButton*>(QStringLiteral("borrar"))->setIcon(iconoDe(QStringLiteral("delete"), 20, QColor(0xD3, 0x2F, 0x2F)));
    precio_->setIcon(iconoDe(QStringLiteral("attach_money"), 20, verde));
    cantidad_->setIcon(iconoDe(QStringLiteral("eco"), 20, verde));
    findChild<QToolButton*>(QStringLiteral("bajar"))->setIcon(iconoDe(QStringLiteral("arrow_left"), 28, texto));
    findChild<QToolButton*>(QStringLiteral("subir"))->setIcon(iconoDe(QStringLiteral("arrow_right"), 28, texto));
    ojo_->setIcon(iconoDe(deslizadorVisible() ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), 22, texto));
    oscuro_ = oscuro;
}

void sliderWid::alternarDeslizador() {
    const bool mostrar = !deslizadorVisible();
    deslizador_->setVisible(mostrar);
    hueco_->setVisible(!mostrar);
    colocarDeslizador();
    aplicarTema(oscuro_);
}

void sliderWid::subir() { estado_->pasoLinea(linea_, true); }
void sliderWid::bajar() { estado_->pasoLinea(linea_, false); }

void sliderWid::arrastrarA(int paso) {
    estado_->moverLinea(linea_, maximo_ * paso / kDivisiones);
}

void sliderWid::moverDeslizador(int paso) {
    // A held handle stores once, when it is let go; any other move (wheel, a click on the
    // groove, keys) is a finished change and stores at once.
    arrastrarA(paso);
    if (!deslizador_->isSliderDown()) soltar();
}

void sliderWid::soltar() { estado_->soltarLinea(linea_); }

QCoro::Task<> sliderWid::editarCantidad() {
    GuardiaPantalla viva(this);
    const bool tomada = co_await editarCantidadLinea(this, estado_, linea_);
    if (!viva || !tomada) co_return;
    maximo_ = maximoDeslizadorTrasCambio(maximo_, linea_->BH_kg, true);
    colocarDeslizador();
}

QCoro::Task<> sliderWid::editarPrecio() { co_await editarPrecioLinea(this, estado_, linea_); }

QCoro::Task<> sliderWid::eliminar() { co_await eliminarLineaDieta(this, estado_, linea_); }

}  // namespace ralvenix
