#include "UI/Dialogos/DialogoEnVentana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <stdexcept>

#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/Marco.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Teclado/AnilloFoco.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Teclado/EnterEnBotones.h"

namespace ralvenix {
namespace {

// Covers the window under a dialog: dims it and takes every tap; a tap outside the card
// closes the dialog when the dialog allows it.
class BarreraDialogo : public QWidget {
public:
    BarreraDialogo(std::unique_ptr<DialogoEnVentana> dialogo)
        : dialogo_(dialogo.release()), enfocadoAntes_(QApplication::focusWidget()) {
        dialogo_->setParent(this);
        dialogo_->installEventFilter(this);
        setFocusPolicy(Qt::NoFocus);
    }

    DialogoEnVentana* dialogo() const { return dialogo_; }

    // The keyboard goes back to the control it left for the dialog.
    void devolverFoco() {
        if (enfocadoAntes_ && enfocadoAntes_->isVisible()) enfocadoAntes_->setFocus(Qt::OtherFocusReason);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 138));  // black at 54 %
    }
    void resizeEvent(QResizeEvent*) override { centrar(); }
    void showEvent(QShowEvent*) override { centrar(); }
    // A field's message makes the card taller: centre it again.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == dialogo_ && evento->type() == QEvent::LayoutRequest) centrar();
        return QWidget::eventFilter(objeto, evento);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (dialogo_ && !dialogo_->geometry().contains(e->position().toPoint()) && dialogo_->cierraAlTocarFuera())
            dialogo_->cerrarSinValor();
        e->accept();
    }

private:
    void centrar() {
        if (!dialogo_) return;
        const QSize margen(40, 48);
        const QSize disponible = size() - margen;
        // A card's own minimum width counts too: Qt would widen it to that past the centre.
        QSize s = dialogo_->sizeHint()
                      .expandedTo(dialogo_->minimumSizeHint())
                      .expandedTo(dialogo_->minimumSize())
                      .boundedTo(disponible);
        if (dialogo_->hasHeightForWidth()) s.setHeight(qMin(dialogo_->heightForWidth(s.width()), disponible.height()));
        dialogo_->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    }

    QPointer<DialogoEnVentana> dialogo_;
    QPointer<QWidget> enfocadoAntes_;
};

}  // namespace

DialogoEnVentana::DialogoEnVentana(int radioEsquinas) : disposicion_(new QVBoxLayout(this)), radio_(radioEsquinas) {
    promesa_.start();
    disposicion_->setContentsMargins(24, 20, 24, 16);
    disposicion_->setSpacing(14);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    marcarConEnterPropio(this);  // Enter is the focused button's, or the main one's (keyPressEvent)
    marcarConFocoPropio(this);   // a card holding the focus itself is no control to ring
}

DialogoEnVentana::~DialogoEnVentana() {
    if (!cerrado_) {
        cerrado_ = true;
        promesa_.addResult(std::any());
        promesa_.finish();
    }
}

void DialogoEnVentana::cerrarCon(std::any respuesta) {
    if (cerrado_) return;
    cerrado_ = true;
    promesa_.addResult(std::move(respuesta));
    promesa_.finish();
    if (QWidget* barrera = parentWidget()) {
        barrera->hide();
        if (auto* b = dynamic_cast<BarreraDialogo*>(barrera)) b->devolverFoco();
        barrera->deleteLater();
    }
}

void DialogoEnVentana::fijarBotonPrincipal(QAbstractButton* boton) {
    if (principal_ == boton) return;
    QObject::disconnect(trasPrincipal_);
    principal_ = boton;
    // Connected after the button's own action, which has validated the fields by then.
    if (boton) trasPrincipal_ = connect(boton, &QAbstractButton::clicked, this, [this] { enfocarCampoRechazado(); });
}

void DialogoEnVentana::fijarDestructivo(QAbstractButton* seguro) { seguro_ = seguro; }

void DialogoEnVentana::enfocarCampoRechazado() {
    if (!cerrado_) enfocarPrimerRechazo(this);
}

void DialogoEnVentana::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:  // reaches the card only when no focused control takes it
        {
            // What the ring shows is what the key presses. No button focused (a field, the
            // card): the safe button of a destructive dialog, the main one of any other. A
            // switch or a box is set by Space alone: Enter on it answers the dialog.
            auto* enfocado = qobject_cast<QAbstractButton*>(focusWidget());
            const bool espacio = evento->key() == Qt::Key_Space;
            if (enfocado && isAncestorOf(enfocado) && enfocado->isVisibleTo(this) && enfocado->isEnabled() &&
                (espacio || !enfocado->isCheckable()))
                enfocado->click();
            else if (seguro_)
                seguro_->click();
            else if (principal_)
                principal_->click();
            return;
        }
        case Qt::Key_Escape:
            // A destructive one always lets the user back out, as its safe button does.
            if (cierraFuera_ || seguro_) cerrarSinValor();
            return;
        default:
            QFrame::keyPressEvent(evento);
    }
}

QList<QWidget*> DialogoEnVentana::enfocablesEnOrden() const {
    QList<QWidget*> enfocables;
    for (QWidget* w : findChildren<QWidget*>())
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) enfocables.append(w);
    if (enfocables.isEmpty()) return {};
    // In the order Tab would follow inside the window.
    QList<QWidget*> ordenados;
    QWidget* w = enfocables.first();
    for (int i = 0; i < 2 * enfocables.size() + 64 && ordenados.size() < enfocables.size(); ++i) {
        if (enfocables.contains(w) && !ordenados.contains(w)) ordenados.append(w);
        w = w->nextInFocusChain();
    }
    return ordenados;
}

bool DialogoEnVentana::focusNextPrevChild(bool siguiente) {
    // Focus cycles inside the card: the screens under the barrier are out of reach.
    const QList<QWidget*> ordenados = enfocablesEnOrden();
    if (ordenados.isEmpty()) return true;
    const int actual = ordenados.indexOf(focusWidget());
    const int n = static_cast<int>(ordenados.size());
    const int siguienteIndice = actual < 0 ? 0 : (actual + (siguiente ? 1 : n - 1)) % n;
    ordenados[siguienteIndice]->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void DialogoEnVentana::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath camino;
    camino.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
    const bool oscuro = tema_ && tema_->oscuro();
    p.fillPath(camino, oscuro ? QColor(0x42, 0x42, 0x42) : QColor(0xFA, 0xFA, 0xFA));
}

void DialogoEnVentana::showEvent(QShowEvent* evento) {
    QFrame::showEvent(evento);
    if (!tema_) {
        tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
            aplicarTema(oscuro);
            update();
        });
    }
    if (seguro_ && seguro_->isVisibleTo(this) && seguro_->isEnabled())
        enfocarConAnillo(seguro_);  // seen before Enter presses it, however the dialog was opened
    else if (!focusWidget() || !isAncestorOf(focusWidget()))
        enfocarAlAbrir();
}

// The first field takes the keyboard; a dialog of buttons alone starts on its main button,
// ringed, since Enter presses the focused one.
void DialogoEnVentana::enfocarAlAbrir() {
    for (QWidget* w : enfocablesEnOrden())
        if (!qobject_cast<QAbstractButton*>(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    if (principal_ && principal_->isVisibleTo(this) && principal_->isEnabled())
        enfocarConAnillo(principal_);
    else
        focusNextPrevChild(true);
}

QFuture<std::any> mostrarEnVentana(QWidget* contexto, std::unique_ptr<DialogoEnVentana> dialogo) {
    Marco* marco = Marco::de(contexto);
    if (!marco) throw std::logic_error("no hay marco donde mostrar el diálogo");
    QFuture<std::any> futuro = dialogo->respuesta();
    auto* barrera = new BarreraDialogo(std::move(dialogo));
    // It closes with the screen it is over when that screen goes because its record did.
    marco->colocarCapa(barrera, contexto, [d = QPointer<DialogoEnVentana>(barrera->dialogo())] {
        if (d) d->cerrarSinValor();
    });
    barrera->dialogo()->show();
    return futuro;
}


BotonSimple* DialogoEnVentana::agregarFilaAcciones(QBoxLayout* destino, const QString& cerrar, const QString& principal,
                                                   std::uint32_t colorPrincipal, std::function<void()> alPrincipal,
                                                   EfectoPrincipal efecto) {
    OpcionesBotonSimple simple;
    simple.altura = 42;
    OpcionesBotonSimple lleno = simple;
    lleno.colorFondo = colorPrincipal;
    lleno.colorText = 0xFFFFFFFF;
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    auto* cierre = new BotonSimple([this] { cerrarSinValor(); }, cerrar, simple, this);
    fila->addWidget(cierre);
    auto* boton = new BotonSimple(std::move(alPrincipal), principal, lleno, this);
    fila->addWidget(boton);
    destino->addLayout(fila);
    fijarBotonPrincipal(boton);
    if (efecto == EfectoPrincipal::destructivo) fijarDestructivo(cierre);
    return boton;
}

}  // namespace ralvenix
