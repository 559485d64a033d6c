#include "UI/Marco/ColaAlertas.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/Iconos.h"
#include "base/TiempoDeLectura.h"

namespace ralvenix {
namespace {

constexpr const char* kPropiedadBotones = "ralvenixBotones";

// A rounded bar in its colour; a passing one lets taps through to what lies under it.
class BarraAlerta : public QWidget {
public:
    explicit BarraAlerta(QWidget* padre, bool tomaClics = false) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !tomaClics);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath camino;
        camino.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(camino, color);
    }
};

// Below this width the lasting bar's buttons go under its text, which keeps its width.
constexpr int kAnchoAccionesAlLado = 900;

// The icon and the text of a bar: the passing bar's in a row, the lasting bar's in a grid
// whose buttons go beside the text or under it (colocarAcciones).
void piezasDeBarra(QWidget* barra, EtiquetaIcono*& icono, QLabel*& texto) {
    icono = new EtiquetaIcono(QStringLiteral("info"), 24, Qt::white, barra);
    texto = new QLabel(barra);
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(true);
    texto->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
    barra->hide();
}

}  // namespace

ColaAlertas::ColaAlertas(QWidget* ventana) : ventana_(ventana) {
    barra_ = new BarraAlerta(ventana);
    piezasDeBarra(barra_, icono_, texto_);
    auto* fila = new QHBoxLayout(barra_);
    fila->setContentsMargins(16, 14, 16, 14);
    fila->setSpacing(12);
    fila->addWidget(icono_, 0, Qt::AlignTop);
    fila->addWidget(texto_, 1);
    fija_ = new BarraAlerta(ventana, true);
    piezasDeBarra(fija_, iconoFijo_, textoFijo_);
    auto* rejilla = new QGridLayout(fija_);
    rejilla->setContentsMargins(16, 12, 16, 12);
    rejilla->setHorizontalSpacing(12);
    rejilla->setVerticalSpacing(8);
    rejilla->setColumnStretch(1, 1);
    rejilla->addWidget(iconoFijo_, 0, 0, Qt::AlignTop);
    rejilla->addWidget(textoFijo_, 0, 1, Qt::AlignVCenter);
    accionesFijas_ = new QWidget(fija_);
    auto* acciones = new QHBoxLayout(accionesFijas_);
    acciones->setContentsMargins(0, 0, 0, 0);
    acciones->setSpacing(8);
    colocarAcciones(true);
    reloj_.setSingleShot(true);
    QObject::connect(&reloj_, &QTimer::timeout, [this] { mostrarSiguiente(); });
}

ColaAlertas::~ColaAlertas() = default;

void ColaAlertas::tratarComoBotones(QWidget* w) { w->setProperty(kPropiedadBotones, true); }

void ColaAlertas::encolar(QColor color, QString icono, QString texto, std::chrono::milliseconds tiempo) {
    espera_.push_back({std::move(color), std::move(icono), std::move(texto), tiempo});
    if (!reloj_.isActive()) mostrarSiguiente();
}

void ColaAlertas::mostrarSiguiente() {
    if (!barra_) return;
    if (espera_.empty()) {
        barra_->hide();
        colorVisible_ = QColor();
        return;
    }
    Alerta a = std::move(espera_.front());
    espera_.pop_front();
    colorVisible_ = a.color;
    static_cast<BarraAlerta*>(barra_.data())->color = a.color;
    icono_->setVisible(!a.icono.isEmpty());  // a plain bar has no icon
    icono_->fijarIcono(a.icono, Qt::white);
    texto_->setText(a.texto);
    recolocar();
    barra_->show();
    barra_->raise();
    barra_->update();
    reloj_.start(tiempoEnPantalla(a.tiempo.count() > 0 ? a.tiempo : duracion_, static_cast<std::size_t>(a.texto.size())));
}

void ColaAlertas::despejar() {
    espera_.clear();
    reloj_.stop();
    mostrarSiguiente();  // with nothing waiting: hides the bar
}

QString ColaAlertas::textoVisible() const { return barra_ && barra_->isVisible() ? texto_->text() : QString(); }

QWidget* ColaAlertas::barra() const { return barra_; }

QWidget* ColaAlertas::barraFija() const { return fija_; }

void ColaAlertas::fijar(QColor color, QString icono, QString texto, std::vector<AccionAlerta> acciones) {
    if (!fija_) return;
    static_cast<BarraAlerta*>(fija_.data())->color = color;
    iconoFijo_->setVisible(!icono.isEmpty());
    iconoFijo_->fijarIcono(icono, Qt::white);
    textoFijo_->setText(texto);
    for (QAbstractButton* b : accionesFijas_->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        b->hide();
        b->deleteLater();
    }
    OpcionesBotonSimple opciones;
    opciones.altura = 36;
    opciones.colorFondo = 0xFFFFFFFF;
    opciones.colorText = color.rgba();
    opciones.fontSize = 14;
    opciones.paddingLeft = 14;
    opciones.paddingRight = 14;
    opciones.sombraElevation = 0;
    for (AccionAlerta& a : acciones) {
        auto* boton = new BotonSimple(std::move(a.alPulsar), a.texto, opciones, accionesFijas_);
        accionesFijas_->layout()->addWidget(boton);
    }
    fija_->show();
    fija_->update();
    recolocar();
}

void ColaAlertas::quitarFija() {
    if (!fija_ || fija_->isHidden()) return;
    fija_->hide();
    recolocar();
}

QString ColaAlertas::textoFijo() const { return fija_ && fija_->isVisible() ? textoFijo_->text() : QString(); }

void ColaAlertas::elevar() {
    if (barra_) barra_->raise();
}

// Where the buttons the window shows now lie, in its coordinates, each cut to what of it
// shows (a button scrolled out of its area is not there), the bar's own left aside.
std::vector<QRect> ColaAlertas::botonesVisibles() const {
    std::vector<QRect> botones;
    for (const QWidget* b : ventana_->findChildren<QWidget*>()) {
        if (!qobject_cast<const QAbstractButton*>(b) && !b->property(kPropiedadBotones).toBool()) continue;
        if (!b->isVisible() || barra_->isAncestorOf(b) || (fija_ && fija_->isAncestorOf(b))) continue;
        const QRect visto = b->visibleRegion().boundingRect();
        if (visto.isEmpty()) continue;
        botones.emplace_back(b->mapTo(ventana_, visto.topLeft()), visto.size());
    }
    return botones;
}

void ColaAlertas::recolocar() {
    if (!barra_) return;
    // Floating: clear of the bottom edge and of the sides; the passing bar above the lasting one.
    constexpr int kMargen = 16;
    int abajo = ventana_->height() - kMargen;
    if (fija_ && !fija_->isHidden()) {
        colocarAcciones(ventana_->width() >= kAnchoAccionesAlLado);
        abajo = colocar(fija_, abajo) - kMargen / 2;
    }
    colocar(barra_, abajo);
}

void ColaAlertas::colocarAcciones(bool alLado) {
    auto* rejilla = static_cast<QGridLayout*>(fija_->layout());
    rejilla->removeWidget(accionesFijas_);
    if (alLado)
        rejilla->addWidget(accionesFijas_, 0, 2, Qt::AlignVCenter);
    else
        rejilla->addWidget(accionesFijas_, 1, 1, 1, 2, Qt::AlignRight);
}

int ColaAlertas::colocar(QWidget* barra, int desde) {
    const int margen = 16;
    const int ancho = qMax(120, ventana_->width() - 2 * margen);
    const int alto = barra->layout()->heightForWidth(ancho) > 0 ? barra->layout()->heightForWidth(ancho)
                                                                : barra->sizeHint().height();
    // The screen's bottom buttons (its save button, the menu's bar) stay in sight: the bar
    // rises above those it would cover, but no higher than the window's middle, where the
    // buttons are a list's own rather than the screen's.
    const std::vector<QRect> botones = botonesVisibles();
    int abajo = desde;
    for (bool subio = true; subio;) {
        subio = false;
        const QRect lugar(margen, abajo - alto, ancho, alto);
        for (const QRect& b : botones) {
            if (!b.intersects(lugar)) continue;
            abajo = std::min(abajo, b.top() - margen / 2);
            subio = true;
        }
        if (abajo - alto < ventana_->height() / 2) {
            abajo = desde;
            break;
        }
    }
    barra->setGeometry(margen, abajo - alto, ancho, alto);
    return abajo - alto;
}

}  // namespace ralvenix
