#include "UI/Marco/ColaAlertas.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/Iconos.h"
#include "base/TiempoDeLectura.h"

namespace ralvenix {
namespace {

constexpr const char* kPropiedadBotones = "ralvenixBotones";

// A rounded bar in its colour. `alQuitar`, when given, is how the user puts it away: a
// click on it, or Escape while it (its close mark) has the keyboard.
class BarraAlerta : public QWidget {
public:
    explicit BarraAlerta(QWidget* padre, std::function<void()> alQuitar = {})
        : QWidget(padre), alQuitar_(std::move(alQuitar)) {
        setAttribute(Qt::WA_TranslucentBackground);
        if (alQuitar_) setCursor(Qt::PointingHandCursor);
    }
    QColor color;

protected:
    void mousePressEvent(QMouseEvent* evento) override {
        if (alQuitar_)
            evento->accept();  // the release that follows puts it away
        else
            QWidget::mousePressEvent(evento);
    }
    void mouseReleaseEvent(QMouseEvent* evento) override {
        if (alQuitar_ && rect().contains(evento->position().toPoint()))
            alQuitar_();
        else
            QWidget::mouseReleaseEvent(evento);
    }
    // Escape reaches it from its close mark, which leaves the key to its parent.
    void keyPressEvent(QKeyEvent* evento) override {
        if (alQuitar_ && evento->key() == Qt::Key_Escape)
            alQuitar_();
        else
            QWidget::keyPressEvent(evento);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath camino;
        camino.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(camino, color);
    }

private:
    std::function<void()> alQuitar_;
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
    barra_ = new BarraAlerta(ventana, [this] { quitarVisible(); });
    piezasDeBarra(barra_, icono_, texto_);
    auto* cierre = new QToolButton(barra_);
    cierre->setObjectName(QStringLiteral("cierreAlerta"));
    cierre->setIcon(iconoDe(QStringLiteral("close"), 20, Qt::white));
    cierre->setIconSize(QSize(20, 20));
    cierre->setAutoRaise(true);
    cierre->setToolTip(QStringLiteral("Quitar el aviso"));
    cierre->setAccessibleName(QStringLiteral("Quitar el aviso"));
    cierre->setCursor(Qt::PointingHandCursor);
    cierre->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                         "QToolButton:focus { border: 2px solid white; border-radius: 6px; }"));
    QObject::connect(cierre, &QToolButton::clicked, [this] { quitarVisible(); });
    auto* fila = new QHBoxLayout(barra_);
    fila->setContentsMargins(16, 14, 10, 14);
    fila->setSpacing(12);
    fila->addWidget(icono_, 0, Qt::AlignTop);
    fila->addWidget(texto_, 1);
    fila->addWidget(cierre, 0, Qt::AlignTop);
    fija_ = new BarraAlerta(ventana);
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
    QObject::connect(&reloj_, &QTimer::timeout, [this] { avanzar(); });
    desde_.start();
}

ColaAlertas::~ColaAlertas() = default;

void ColaAlertas::tratarComoBotones(QWidget* w) { w->setProperty(kPropiedadBotones, true); }

void ColaAlertas::encolar(QColor color, QString icono, QString texto, std::chrono::milliseconds tiempo,
                          ClaseAviso clase) {
    const auto enPantalla = tiempoEnPantalla(tiempo.count() > 0 ? tiempo : duracion_, static_cast<std::size_t>(texto.size()));
    orden_.agregar({{std::move(color), std::move(icono), std::move(texto)}, clase, enPantalla},
                   std::chrono::milliseconds(desde_.elapsed()));
    mostrarSiguiente();
}

void ColaAlertas::avanzar() {
    orden_.avanzar(std::chrono::milliseconds(desde_.elapsed()));
    mostrarSiguiente();
}

void ColaAlertas::quitarVisible() {
    orden_.quitarVisible(std::chrono::milliseconds(desde_.elapsed()));
    mostrarSiguiente();
}

void ColaAlertas::mostrarSiguiente() {
    if (!barra_) return;
    const auto* a = orden_.visible();
    if (!a) {
        reloj_.stop();
        barra_->hide();  // Qt hands the keyboard its close mark had to the next control
        colorVisible_ = QColor();
        return;
    }
    reloj_.start(std::max(std::chrono::milliseconds(0), orden_.fin() - std::chrono::milliseconds(desde_.elapsed())));
    if (barra_->isVisible() && texto_->text() == a->dato.texto && colorVisible_ == a->dato.color) return;
    colorVisible_ = a->dato.color;
    static_cast<BarraAlerta*>(barra_.data())->color = a->dato.color;
    icono_->setVisible(!a->dato.icono.isEmpty());  // a plain bar has no icon
    icono_->fijarIcono(a->dato.icono, Qt::white);
    texto_->setText(a->dato.texto);
    recolocar();
    barra_->show();
    barra_->raise();
    barra_->update();
}

void ColaAlertas::despejar() {
    orden_.vaciar();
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
