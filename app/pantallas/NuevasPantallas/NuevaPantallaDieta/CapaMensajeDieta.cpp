#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolverInviable.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

CapaMensajeDieta::CapaMensajeDieta(QWidget* cuerpo, std::function<void()> alCerrar) : QWidget(cuerpo) {
    tarjeta_ = new QFrame(this);
    auto* columna = new QVBoxLayout(tarjeta_);
    columna->setContentsMargins(20, 18, 20, 14);
    columna->setSpacing(12);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(new EtiquetaIcono(QStringLiteral("warning_amber"), 28, QColor(0xFF, 0xA0, 0x00), tarjeta_));
    titulo_ = etiquetaPlana(QStringLiteral("No fue posible optimizar la dieta"), 17, 700, tarjeta_);
    titulo_->setWordWrap(true);
    cabeza->addWidget(titulo_, 1);
    columna->addLayout(cabeza);
    auto* desplazable = new QScrollArea(tarjeta_);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    contenido_ = new QWidget;
    auto* pila = new QVBoxLayout(contenido_);
    pila->setContentsMargins(0, 0, 0, 0);
    cuerpoTexto_ = etiquetaPlana(QString(), 14, 400);
    cuerpoTexto_->setWordWrap(true);
    cuerpoTexto_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cuerpoTexto_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pila->addWidget(cuerpoTexto_);
    desplazable->setWidget(contenido_);
    // The card's colour shows through: the scroll area's own fill is the window's base, a
    // black band on the dark card.
    desplazable->viewport()->setAutoFillBackground(false);
    contenido_->setAutoFillBackground(false);
    columna->addWidget(desplazable, 1);
    OpcionesBotonSimple o;
    o.altura = 40;
    o.colorFondo = 0xFF00875E;
    o.colorText = 0xFFFFFFFF;
    o.fontSize = 14;
    cerrar_ = new BotonSimple(std::move(alCerrar), QStringLiteral("Cerrar"), o, tarjeta_);
    columna->addWidget(cerrar_, 0, Qt::AlignRight);
    cuerpo->installEventFilter(this);
    aplicarTema(false);
    hide();
}

void CapaMensajeDieta::aplicarTema(bool oscuro) {
    // The editor passes its theme on every rebuild; a style sheet restyles the whole card, so
    // it is set again only for another theme.
    if (temaAplicado_ && oscuro == oscuro_) return;
    temaAplicado_ = true;
    temaCambiado_ = temaCambiado_ || oscuro != oscuro_;
    oscuro_ = oscuro;
    tarjeta_->setObjectName(QStringLiteral("tarjetaMensaje"));
    tarjeta_->setAttribute(Qt::WA_StyledBackground, true);
    tarjeta_->setStyleSheet(QStringLiteral("#tarjetaMensaje { background: %1; border-radius: 16px; }")
                                .arg(colorTarjeta(oscuro).name()));
}

void CapaMensajeDieta::mostrar(const QString& texto) {
    // Every refresh of the editor passes the pending text again: the card is built once.
    if (isVisible() && !temaCambiado_ && texto == cuerpoTexto_->text()) return;
    temaCambiado_ = false;
    cuerpoTexto_->setText(texto);
    delete diagnostico_;
    diagnostico_ = nullptr;
    const bool diagnostico = esDiagnosticoInviable(texto.toStdString());
    cuerpoTexto_->setVisible(!diagnostico);
    if (diagnostico) {
        diagnostico_ = new DiagnosticoSolverInviable(texto, oscuro_, contenido_);
        contenido_->layout()->addWidget(diagnostico_);
    }
    setGeometry(parentWidget()->rect());
    colocarTarjeta();
    show();
    raise();
}

void CapaMensajeDieta::ocultar() { hide(); }

QString CapaMensajeDieta::texto() const { return isVisible() ? cuerpoTexto_->text() : QString(); }

DiagnosticoSolverInviable* CapaMensajeDieta::diagnostico() const { return isVisible() ? diagnostico_ : nullptr; }

void CapaMensajeDieta::colocarTarjeta() {
    const int ancho = std::min(720, width() - 32);
    const int altoMaximo = static_cast<int>(window()->height() * 0.72);
    tarjeta_->setFixedWidth(std::max(200, ancho));
    // The diagnosis card is long: it takes the whole height it may and scrolls.
    const int deseado = diagnostico_ ? altoMaximo : tarjeta_->sizeHint().height();
    const int alto = std::min(altoMaximo, std::max(180, deseado));
    tarjeta_->setFixedHeight(std::min(alto, std::max(120, height() - 32)));
    tarjeta_->move((width() - tarjeta_->width()) / 2, (height() - tarjeta_->height()) / 2);
}

void CapaMensajeDieta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    colocarTarjeta();
}

bool CapaMensajeDieta::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

void CapaMensajeDieta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 204));
}

}  // namespace ralvenix::editorDieta
