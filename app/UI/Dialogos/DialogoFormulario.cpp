#include "UI/Dialogos/DialogoFormulario.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

constexpr int kMarcoColumna = 48;  // the dialog's padding left and right of its column, added up

OpcionesBotonSimple opcionesAccion(bool roja) {
    OpcionesBotonSimple o;
    o.bordeRadius = 15;
    o.fontSize = 16;
    o.fontWeight = 400;
    o.paddingLeft = 5 + 8;
    o.paddingRight = 5 + 8;
    o.altura = 16 + 2 * 9 + 8;
    o.colorFondo = roja ? 0xFFF44336 : 0xFFF5F5F5;
    return o;
}

}  // namespace

DialogoFormulario::DialogoFormulario(const QString& titulo, int anchoContenido) : columna_(new QWidget(this)) {
    if (!titulo.isEmpty()) {
        auto* t = new QLabel(titulo, this);
        t->setTextFormat(Qt::PlainText);
        QFont f = t->font();
        f.setPixelSize(22);
        t->setFont(f);
        disposicion()->addWidget(t);
        textos_.push_back(t);
    }
    auto* c = new QVBoxLayout(columna_);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(8);
    // The column stands at its given width: left to the fields' short hints, their
    // placeholders ("Ingresa el nombre del corral aqui...") were cut.
    if (anchoContenido > 0) columna_->setFixedWidth(anchoContenido);
    disposicion()->addWidget(columna_, 0, Qt::AlignHCenter);
    setMinimumWidth(anchoContenido > 0 ? anchoContenido + kMarcoColumna : 320);
}

void DialogoFormulario::agregarLineaEtiqueta(const QString& etiqueta, bool requerido) {
    auto* l = new QLabel(columna_);
    l->setTextFormat(Qt::RichText);
    l->setText(
        QStringLiteral("<span style='font-size:15px; font-weight:800'>%1</span>"
                       "<span style='font-size:11px; font-weight:400'>%2</span>")
            .arg(etiqueta.toHtmlEscaped(), requerido ? QStringLiteral(" (Requerido)") : QStringLiteral(" (Opcional)")));
    // In a column of a given width, a longer label ("Número de animales en muestra" over a
    // pen's 200 px) wraps instead of being cut; elsewhere the column widens to it.
    if (columnaFija()) {
        agregarTextoAjustado(l, l->sizeHint().width());
        return;
    }
    columna_->layout()->addWidget(l);
    textos_.push_back(l);
}

void DialogoFormulario::agregarNota(const QString& nota) {
    auto* l = new QLabel(nota, columna_);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(15);
    l->setFont(f);
    agregarTextoAjustado(l, l->fontMetrics().horizontalAdvance(nota) + 1);
}

bool DialogoFormulario::columnaFija() const { return columna_->maximumWidth() < QWIDGETSIZE_MAX; }

void DialogoFormulario::agregarTextoAjustado(QLabel* l, int anchoNatural) {
    l->setWordWrap(true);
    ajustarTexto(l, anchoNatural);
    columna_->layout()->addWidget(l);
    textos_.push_back(l);
    ajustados_.emplace_back(l, anchoNatural);
}

void DialogoFormulario::ajustarTexto(QLabel* l, int anchoNatural) {
    // The column is centred at its natural width, where a wrapping label would take a
    // guessed narrow width and too little height: a short text keeps one line, a long one
    // wraps at the column's width with the height it needs.
    const int anchoColumna = columnaFija() ? columna_->maximumWidth() : minimumWidth() - kMarcoColumna;
    const int ancho = std::min(anchoNatural, anchoColumna);
    l->setMinimumWidth(ancho);
    l->setMinimumHeight(l->heightForWidth(ancho));
}

void DialogoFormulario::agregarCampo(CampoTexto* campo) {
    campo->setParent(columna_);
    columna_->layout()->addWidget(campo);
    formulario_.agregar(campo);
    // A column of a given width still shows a field's hint whole ("Ingresa el nombre
    // aquí..." is wider than a pen's 200 px): it widens, and its notes wrap again.
    if (!columnaFija() || campo->anchoPistaEntera() <= columna_->maximumWidth()) return;
    columna_->setFixedWidth(campo->anchoPistaEntera());
    setMinimumWidth(columna_->maximumWidth() + kMarcoColumna);
    for (const auto& [l, anchoNatural] : ajustados_) ajustarTexto(l, anchoNatural);
}

void DialogoFormulario::agregarWidget(QWidget* w) {
    w->setParent(columna_);
    columna_->layout()->addWidget(w);
}

void DialogoFormulario::agregarAccionesEstandar() {
    auto* cancelar = new BotonSimple([this] { alCancelar(); }, QStringLiteral("Cancelar"), opcionesAccion(true), this);
    auto* aceptarBoton = new BotonSimple([this] { aceptar(); }, QStringLiteral("Aceptar"), opcionesAccion(false), this);
    agregarAcciones(cancelar, aceptarBoton);
}

void DialogoFormulario::agregarAcciones(QWidget* cancelar, QAbstractButton* aceptarBoton) {
    auto* fila = new QHBoxLayout;
    fila->setSpacing(12);
    fila->addStretch(1);
    fila->addWidget(cancelar);
    fila->addWidget(aceptarBoton);
    fila->addStretch(1);
    disposicion()->addLayout(fila);
    fijarBotonPrincipal(aceptarBoton);
    formulario_.fijarBotonPrincipal(aceptarBoton);
}

void DialogoFormulario::aceptar() {
    if (!formulario_.validar()) return;
    alAceptar();
}

void DialogoFormulario::aplicarTema(bool oscuro) {
    const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
    for (QLabel* t : textos_) t->setStyleSheet(estilo);
}

}  // namespace ralvenix
