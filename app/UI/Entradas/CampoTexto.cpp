/*
 * Keeps a line edit and a caller-owned controller in step, and shows the verdict of a rule under
 * the edit. Typing flows from the edit to the controller and then to the change callback; a change
 * made on the controller flows back through a listener without reaching that callback. The rule is
 * consulted only by validar(), which also reserves height for the message. Theme changes and the
 * eye button both end in aplicarTema(), which rebuilds the style sheet, the label's colours and
 * the eye icon from the stored look.
 */
#include "UI/Entradas/CampoTexto.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Entradas/EstiloContorno.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

AspectoCampo aspectoRellenoCuenta(const QString& pista, bool oculto, Qt::InputMethodHints teclado) {
    AspectoCampo a;
    a.etiqueta = pista;
    a.rellenoOscuro = 0xFF282D33;
    a.rellenoClaro = 0xFFEBE7E7;
    a.oculto = oculto;
    a.lineasMensaje = oculto ? 10 : 3;
    a.teclado = teclado;
    return a;
}

AspectoCampo aspectoContornoInicioSesion(const QString& etiqueta, bool oculto, Qt::InputMethodHints teclado) {
    AspectoCampo a;
    a.etiqueta = etiqueta;
    a.etiquetaFlotante = true;
    // With no fill, aplicarTema() takes the outlined branch and the two fill colours go unused.
    a.relleno = false;
    a.anchoMaximo = 400;
    a.oculto = oculto;
    a.teclado = teclado;
    return a;
}

AspectoCampo aspectoRellenoEditor(const QString& etiqueta, std::uint32_t relleno, std::optional<std::uint32_t> borde,
                                  Qt::InputMethodHints teclado) {
    AspectoCampo a;
    a.etiqueta = etiqueta;
    a.rellenoOscuro = a.rellenoClaro = relleno;
    a.borde = borde;
    a.teclado = teclado;
    return a;
}

CampoTexto::CampoTexto(ControladorTexto& controlador, Regla regla, AspectoCampo aspecto, QWidget* padre)
    : QWidget(padre),
      controlador_(controlador),
      regla_(std::move(regla)),
      aspecto_(std::move(aspecto)),
      edicion_(new QLineEdit(this)),
      mensaje_(new QLabel(this)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(3);
    if (aspecto_.etiquetaFlotante) {
        flotante_ = new QLabel(aspecto_.etiqueta, this);
        flotante_->setTextFormat(Qt::PlainText);
        // Its place stays while it is hidden, so the form does not jump when it shows.
        QSizePolicy p = flotante_->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        flotante_->setSizePolicy(p);
        columna->addWidget(flotante_, 0, Qt::AlignLeft);
    }
    columna->addWidget(edicion_);
    columna->addWidget(mensaje_);
    if (aspecto_.anchoMaximo > 0) setMaximumWidth(aspecto_.anchoMaximo);

    // Set before the signals are connected, so the initial text triggers no handler; the closing
    // actualizarEtiqueta() call places the label for it.
    edicion_->setText(controlador_.texto());
    edicion_->setPlaceholderText(aspecto_.etiqueta);
    edicion_->setInputMethodHints(aspecto_.teclado);
    edicion_->setMinimumHeight(kAltoCampoContorno);
    edicion_->installEventFilter(this);
    if (!aspecto_.iconoInicial.isEmpty())
        edicion_->addAction(iconoDe(aspecto_.iconoInicial, 20, QColor(0x70, 0x70, 0x70)), QLineEdit::LeadingPosition);
    if (aspecto_.oculto) {
        edicion_->setEchoMode(QLineEdit::Password);
        ojo_ = edicion_->addAction(QIcon(), QLineEdit::TrailingPosition);
        connect(ojo_, &QAction::triggered, this, [this] { alternarOculto(); });
    }
    if (aspecto_.botonBorrar) {
        QAction* borrar = edicion_->addAction(iconoDe(QStringLiteral("close"), 20, QColor(0x70, 0x70, 0x70)),
                                              QLineEdit::TrailingPosition);
        // clear() emits textChanged but not textEdited, so the handler for typed text does not
        // run: the controller and the callback are told here by hand.
        connect(borrar, &QAction::triggered, this, [this] {
            edicion_->clear();
            controlador_.fijarTexto(QString());
            if (alCambiar_) alCambiar_(QString());
        });
    }

    mensaje_->setTextFormat(Qt::PlainText);
    mensaje_->setWordWrap(true);
    mensaje_->setStyleSheet(QStringLiteral("color: #D32F2F; font-size: 12px;"));
    mensaje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A little air between the field's edge and its message, and the message under the text.
    mensaje_->setContentsMargins(4, kAireMensaje, 0, 0);
    // Caps the message at the configured number of lines. With 3 lines and a line spacing of 15
    // the cap is 3 * 16 + 2 + 4 = 54 pixels.
    mensaje_->setMaximumHeight(aspecto_.lineasMensaje * (mensaje_->fontMetrics().lineSpacing() + 1) + 2 +
                               kAireMensaje);
    mensaje_->hide();

    // textEdited fires for the user's edits and not for setText(), so a text coming from the
    // controller is not echoed back or reported as typed.
    connect(edicion_, &QLineEdit::textEdited, this, [this](const QString& t) {
        controlador_.fijarTexto(t);
        if (alCambiar_) alCambiar_(t);
    });
    // textChanged covers both typed and programmatic changes, so the label also moves when the
    // controller fills the field.
    connect(edicion_, &QLineEdit::textChanged, this, [this] { actualizarEtiqueta(); });
    controladorVivo_ = controlador_.testigo();
    // After typing, the controller already equals the edit, and the comparison skips a setText()
    // that would move the cursor to the end.
    oyente_ = controlador_.agregarOyente([this] {
        if (edicion_->text() != controlador_.texto()) edicion_->setText(controlador_.texto());
    });
    // Created once the label and the eye exist, because aplicarTema() styles whichever of them is
    // present.
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    actualizarEtiqueta();
}

CampoTexto::~CampoTexto() {
    // The reference may dangle by now, so the witness is checked before the controller is touched.
    if (!controladorVivo_.expired()) controlador_.quitarOyente(oyente_);
}

bool CampoTexto::validar() {
    // A field without a rule accepts any text. The rule reads the edit itself, untrimmed.
    const std::optional<std::string> m = regla_ ? regla_(edicion_->text()) : std::nullopt;
    mensaje_->setText(m ? QString::fromStdString(*m) : QString());
    mensaje_->setVisible(m.has_value());
    marcarRechazo(edicion_, m.has_value());
    reservarAltoMensaje();
    return !m;
}

// A message that wraps takes the lines it needs at the field's width, even where the form
// lays the field out at its natural width (a centred column): otherwise its second line
// would be drawn over the field.
void CampoTexto::reservarAltoMensaje() {
    // isVisibleTo(this) is true even while the page itself is not on screen, so height is reserved
    // for a form validated before it is shown.
    const int alto = mensaje_->isVisibleTo(this) ? mensaje_->heightForWidth(width()) : 0;
    // A negative height, Qt's answer for "no preference", becomes 0, and the cap set in the
    // constructor wins over longer messages.
    const int reservado = std::min(std::max(alto, 0), mensaje_->maximumHeight());
    // Setting the same minimum again is skipped, as this also runs on each resize and a new
    // minimum triggers another layout pass.
    if (mensaje_->minimumHeight() != reservado) mensaje_->setMinimumHeight(reservado);
}

void CampoTexto::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    reservarAltoMensaje();
}

// Empty as well while an ancestor is hidden, since isVisible() needs the whole chain of parents to
// be shown.
QString CampoTexto::mensaje() const { return mensaje_->isVisible() ? mensaje_->text() : QString(); }

void CampoTexto::fijarEtiqueta(const QString& etiqueta) {
    aspecto_.etiqueta = etiqueta;
    if (flotante_) flotante_->setText(etiqueta);
    else edicion_->setPlaceholderText(etiqueta);
    actualizarEtiqueta();
}

void CampoTexto::alternarOculto() {
    // The mode is read before it is switched; the theme is then applied again with the remembered
    // value so that the eye icon follows.
    edicion_->setEchoMode(textoOculto() ? QLineEdit::Normal : QLineEdit::Password);
    aplicarTema(oscuro_);
}

void CampoTexto::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Takes the focus each time the field is shown, not just the first.
    if (aspecto_.autoenfoque) edicion_->setFocus(Qt::OtherFocusReason);
}

bool CampoTexto::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus events go to the inner edit, not to this widget, hence the filter. The event is passed
    // on, so the edit still handles it.
    if (objeto == edicion_ && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
        actualizarEtiqueta();
    return QWidget::eventFilter(objeto, evento);
}

void CampoTexto::actualizarEtiqueta() {
    if (!flotante_) return;
    // With a separate hint the label stays above permanently. Otherwise an empty, unfocused field
    // hides it and shows the same text as its placeholder.
    const bool arriba = !aspecto_.pista.isEmpty() || edicion_->hasFocus() || !edicion_->text().isEmpty();
    flotante_->setVisible(arriba);
    edicion_->setPlaceholderText(arriba ? aspecto_.pista : aspecto_.etiqueta);
}

int CampoTexto::anchoPistaEntera() const {
    edicion_->ensurePolished();
    // A line edit's size hint is room for 17 "x" plus its frame, padding and margins: the
    // same with the hint in place of the "x".
    const QFontMetrics fm = edicion_->fontMetrics();
    // If the size hint is 160 and an "x" is 8 wide, 160 - 17 * 8 leaves 24 pixels of frame and
    // padding, to which the hint's real width is added.
    const int marco = edicion_->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    const int margenes = contentsMargins().left() + contentsMargins().right();
    return marco + fm.horizontalAdvance(edicion_->placeholderText()) + margenes;
}

void CampoTexto::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    const QColor texto = oscuro ? (aspecto_.textoOscuro ? colorArgb(*aspecto_.textoOscuro) : QColor(Qt::white))
                                : (aspecto_.textoClaro ? colorArgb(*aspecto_.textoClaro) : QColor(Qt::black));
    QString estilo;
    if (aspecto_.relleno) {
        // name() yields #RRGGBB, so the alpha byte of the configured colours has no effect on the
        // sheet.
        const QColor fondo = colorArgb(oscuro ? aspecto_.rellenoOscuro : aspecto_.rellenoClaro);
        const QString borde = aspecto_.borde ? QStringLiteral("1px solid %1").arg(colorArgb(*aspecto_.borde).name())
                                             : QStringLiteral("none");
        estilo = QStringLiteral(
                     "QLineEdit { background: %1; color: %2; border: %3; border-radius: 10px; "
                     "padding: 0 12px; font-size: 15px; }")
                     .arg(fondo.name(), texto.name(), borde);
    } else {
        estilo = estiloContorno(QStringLiteral("QLineEdit"), texto, oscuro);
    }
    edicion_->setStyleSheet(estilo);
    if (flotante_)
        flotante_->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 1px 4px; font-size: 12px;")
                .arg(oscuro ? "#BBBBBB" : "#00875E", colorFondoPagina(oscuro).name()));
    // The icon shows what a press will do: "visibility" while the text is hidden, "visibility_off"
    // while it is readable.
    if (ojo_)
        ojo_->setIcon(iconoDe(textoOculto() ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), 20,
                              oscuro ? QColor(0xBB, 0xBB, 0xBB) : QColor(0x55, 0x55, 0x55)));
}

}  // namespace ralvenix
