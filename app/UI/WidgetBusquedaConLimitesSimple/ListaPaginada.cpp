/*
 * Shows a paged catalogue as a panel with a search box, headings and scrolling rows, and lets an
 * entry be marked deleted. Typing restarts a timer whose end starts a search, while scrolling near
 * the bottom asks for the next page; both go through pedir, which waits for the pager and then
 * redraws. The rows are rebuilt from the pager's entries at each redraw, so the pager holds the
 * data and the widgets hold none of it. The window's width decides the layout of the header and
 * the form of the rows.
 */
#include "UI/WidgetBusquedaConLimitesSimple/ListaPaginada.h"

#include <algorithm>

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Entradas/EntradaTexto_GeneralConIcono.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

// The headings' and the one-line rows' horizontal margin and the space between columns.
constexpr int kMargenColumnas = 12;
constexpr int kEspacioColumnas = 12;

// Plain text, so that a name from the shared catalogue shows its characters as they are. The label
// has no parent until a layout takes it.
QLabel* textoLista(const QString& texto, const QString& estilo) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(estilo);
    return l;
}

}  // namespace

// Nothing is fetched here: the first page comes with cargaInicial. The theme is read once, and the
// rows drawn later use the same value.
ListaPaginada::ListaPaginada(Forma forma, std::shared_ptr<PaginadorCatalogo> paginador, QWidget* padre)
    : QFrame(padre), forma_(std::move(forma)), paginador_(std::move(paginador)), oscuro_(temaOscuroActual()) {
    setObjectName(QStringLiteral("listaPaginada"));
    setFixedHeight(kAltoPanel);
    const QString fondo = oscuro_ ? QStringLiteral("#23272B") : QStringLiteral("#FFFFFF");
    const QString texto = oscuro_ ? QStringLiteral("#ECEFF1") : QStringLiteral("#212121");
    const QString suave = oscuro_ ? QStringLiteral("#B0BEC5") : QStringLiteral("#616161");
    // The selector by object name keeps the background and the rounded corners off the child
    // widgets.
    setStyleSheet(QStringLiteral("#listaPaginada { background: %1; border-radius: 12px; }").arg(fondo));
    auto* sombra = new QGraphicsDropShadowEffect(this);
    sombra->setBlurRadius(18);
    sombra->setOffset(0, 3);
    sombra->setColor(QColor(0, 0, 0, 50));
    setGraphicsEffect(sombra);

    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(20, 18, 20, 12);
    columna->setSpacing(10);
    cabecera_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* titulos = new QVBoxLayout;
    titulos->setSpacing(2);
    titulos->addWidget(textoLista(forma_.titulo, QStringLiteral("color: %1; font-size: 20px; font-weight: 700;").arg(texto)));
    titulos->addWidget(textoLista(forma_.subtitulo, QStringLiteral("color: %1; font-size: 13px;").arg(suave)));
    cabecera_->addLayout(titulos, 1);
    // Either box ends up in buscador_ for the layout, but campoPlano_ is set only for the plain
    // one; the methods that read or write the search text tell the two apart by it.
    if (forma_.buscadorDelKit) {
        buscador_ = new EntradaTexto_GeneralConIcono(controlador_, forma_.pista, forma_.anchoBuscador,
                                                     QStringLiteral("search"), true, true,
                                                     [this](const QString&) { cambioBusqueda(); });
    } else {
        campoPlano_ = new QLineEdit;
        campoPlano_->setPlaceholderText(forma_.pista);
        campoPlano_->addAction(iconoDe(QStringLiteral("search"), 20, QColor(suave)), QLineEdit::LeadingPosition);
        campoPlano_->setMinimumHeight(40);
        campoPlano_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; "
                                                  "border-radius: 10px; padding: 0 8px; }")
                                       .arg(oscuro_ ? QStringLiteral("#2F343A") : QStringLiteral("#EEEEEE"), texto));
        connect(campoPlano_, &QLineEdit::textChanged, this, [this](const QString&) { cambioBusqueda(); });
        buscador_ = campoPlano_;
    }
    cabecera_->addWidget(buscador_);
    columna->addLayout(cabecera_);

    encabezados_ = new QWidget;
    std::vector<QWidget*> titulosColumnas;
    // The longer list decides: with 2 headings and 3 proportions, the third column gets an empty
    // widget that keeps its place.
    for (std::size_t i = 0; i < std::max(forma_.encabezados.size(), forma_.proporciones.size()); ++i)
        titulosColumnas.push_back(i < forma_.encabezados.size()
                                      ? textoLista(forma_.encabezados[i],
                                                   QStringLiteral("color: %1; font-size: 12px; font-weight: 700;").arg(suave))
                                      : new QWidget);  // a column without heading (the buttons)
    // Must be set before columnas runs, which compares each last cell with it and widens it. The
    // form needs at least one heading or proportion, since back() on an empty vector is undefined.
    encabezadoUltimo_ = titulosColumnas.back();
    columnas(encabezados_, std::move(titulosColumnas), 0)->setContentsMargins(kMargenColumnas, 6, kMargenColumnas, 0);
    columna->addWidget(encabezados_);
    auto* divisor = new QFrame;
    divisor->setFixedHeight(1);
    divisor->setStyleSheet(QStringLiteral("background: %1;").arg(colorDivisorTema(oscuro_).name()));
    columna->addWidget(divisor);

    area_ = new QScrollArea;
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* hoja = new QWidget;
    filas_ = new QVBoxLayout(hoja);
    filas_->setContentsMargins(0, 0, 0, 0);
    filas_->setSpacing(6);
    auto* barra = new QProgressBar;
    // A range of 0 to 0 makes the bar a busy indicator without a percentage.
    barra->setRange(0, 0);
    barra->setTextVisible(false);
    barra->setFixedSize(120, 6);
    indicador_ = new QWidget;
    auto* centro = new QHBoxLayout(indicador_);
    centro->setContentsMargins(0, 12, 0, 12);
    centro->addWidget(barra, 0, Qt::AlignCenter);
    filas_->addWidget(indicador_);
    // The stretch takes the spare height, so a few rows stay at the top instead of spreading out.
    filas_->addStretch(1);
    area_->setWidget(hoja);
    columna->addWidget(area_, 1);
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { alDesplazar(); });
    area_->viewport()->installEventFilter(this);  // the scroll bar takes its width from the rows

    temporizador_.setSingleShot(true);
    temporizador_.setInterval(kMilisegundosBusqueda);
    connect(&temporizador_, &QTimer::timeout, this, [this] { iniciarSinEsperar(buscarAhora()); });
    colocarCabecera();
    indicador_->setVisible(paginador_->hayMas());
}

ListaPaginada::~ListaPaginada() = default;

int ListaPaginada::anchoVentana() const {
    // A panel not yet placed in a window is its own window(), and its own width is used then.
    const QWidget* v = window();
    return v && v != this ? v->width() : width();
}

QString ListaPaginada::textoBusqueda() const { return campoPlano_ ? campoPlano_->text() : controlador_.texto(); }

void ListaPaginada::escribirBusqueda(const QString& texto) {
    if (campoPlano_)
        campoPlano_->setText(texto);
    else
        controlador_.fijarTexto(texto);
    if (!campoPlano_) cambioBusqueda();  // the kit's box reports only what the user types
}

// Starting a running timer restarts it, so a burst of keystrokes leads to one search, after the
// last of them.
void ListaPaginada::cambioBusqueda() { temporizador_.start(); }

QCoro::Task<> ListaPaginada::pedir(std::optional<std::string> busqueda) {
    GuardiaPantalla viva(this);
    // The coroutine holds its own share of the pager, because the panel can be destroyed during
    // the wait and its member with it. After the wait, members are touched only if viva still
    // holds.
    auto paginador = paginador_;
    try {
        co_await paginador->fetchNext20(std::move(busqueda));
    } catch (const std::exception& e) {
        if (viva) MostrarAlerta::error(this, QStringLiteral("No fue posible cargar la lista: ") + QString::fromUtf8(e.what()));
    }
    // A failed request redraws too, so the rows and the indicator match what the pager holds.
    if (viva) redibujar();
}

QCoro::Task<> ListaPaginada::cargaInicial() { return pedir(std::nullopt); }

QCoro::Task<> ListaPaginada::cargarMas() {
    // Scrolling reports many positions in a row; this drops the requests that come while a page is
    // on its way or after the last one.
    if (paginador_->ocupado() || !paginador_->hayMas()) co_return;
    // The pager's current search is used, not the box's text: the user may have typed something
    // that the timer has not searched yet, and the next page must continue the list being shown.
    std::optional<std::string> busqueda = paginador_->busquedaActual();
    co_await pedir(std::move(busqueda));
}

// Not a coroutine itself, so the box is read at the moment of the call.
QCoro::Task<> ListaPaginada::buscarAhora() { return pedir(textoBusqueda().trimmed().toStdString()); }

QCoro::Task<> ListaPaginada::recargar() {
    // The reset and the redraw happen during the call, before the returned task is awaited, so the
    // old rows disappear at once.
    paginador_->reset();
    redibujar();
    return buscarAhora();
}

// The strings are taken by value because the coroutine outlives the call, and the row that
// supplied them may be gone by the time the user answers.
QCoro::Task<> ListaPaginada::eliminar(std::string uid, std::string nombre) {
    GuardiaPantalla viva(this);
    FormaDialogoMensaje forma;
    forma.titulo = forma_.tituloEliminar;
    forma.mensaje = QStringLiteral("¿Deseas eliminar \"%1\"?").arg(QString::fromStdString(nombre));
    forma.botones.push_back({QStringLiteral("Cancelar"), true, false});
    forma.botones.push_back({QStringLiteral("Eliminar"), false, true, MostrarAlerta::kRojo});
    forma.efecto = EfectoPrincipal::destructivo;
    const std::optional<bool> si = co_await abrirDialogo<bool>(this, std::make_unique<DialogoMensaje>(std::move(forma)));
    // Three ways to stop: the panel is gone, the dialog gave no answer, or the answer was no.
    if (!viva || !si || !*si) co_return;
    // The path is the collection and the id, as in "databaseAlimentos/abc". The entry is marked,
    // not removed, and the page query leaves out marked ones.
    const plugins::RefDocumento documento =
        paginador_->baseDatos().documento(std::string(paginador_->coleccion().coleccion) + "/" + uid);
    // Exactly the mark and the server's time: the users' downloads by date remove the entry.
    Mapa marca{{"eliminado", true}, {"fechaActualizacion", MarcaTiempoServidor{}}};
    std::string error;
    try {
        co_await documento.actualizar(std::move(marca));
    } catch (const std::exception& e) {
        error = e.what();
        // An empty error means success below, so an exception without text needs a message of its
        // own.
        if (error.empty()) error = "error desconocido";
    }
    if (!viva) co_return;
    if (!error.empty()) {
        MostrarAlerta::error(this, QStringLiteral("No fue posible eliminar: ") + QString::fromStdString(error));
        co_return;
    }
    co_await recargar();
}

void ListaPaginada::redibujar() {
    for (QWidget* f : filasActuales_) {
        // Deletion is deferred because a redraw can start from a signal of a widget inside the
        // row. Hiding it first takes it out of the layout's calculation, so old and new rows never
        // share the space.
        f->hide();
        f->deleteLater();
    }
    filasActuales_.clear();
    // Kept so that resizeEvent can tell when the width has crossed the limit since the last
    // drawing.
    enLineaDibujado_ = filasEnLinea();
    for (std::size_t i = 0; i < paginador_->cantidad(); ++i) {
        QWidget* f = crearFila(i, enLineaDibujado_);
        // Inserting at the entry's index keeps the rows in the pager's order and ahead of the
        // indicator and the stretch; old rows awaiting deletion are pushed behind the new ones.
        filas_->insertWidget(static_cast<int>(i), f);
        filasActuales_.push_back(f);
    }
    indicador_->setVisible(paginador_->hayMas());
    encabezados_->setVisible(encabezadosVisibles());
}

QFrame* ListaPaginada::marcoFila() const {
    auto* f = new QFrame;
    f->setObjectName(QStringLiteral("filaLista"));
    f->setStyleSheet(QStringLiteral("#filaLista { background: %1; border-radius: 8px; }")
                         .arg(oscuro_ ? QStringLiteral("#2C2F45") : QStringLiteral("#EEF0FA")));
    return f;
}

QLabel* ListaPaginada::celda(const QString& texto, int pixeles, int peso, bool suave) const {
    const QString color = suave ? (oscuro_ ? QStringLiteral("#B0BEC5") : QStringLiteral("#757575"))
                                : (oscuro_ ? QStringLiteral("#ECEFF1") : QStringLiteral("#212121"));
    QLabel* l = textoLista(texto, QStringLiteral("color: %1; font-size: %2px; font-weight: %3; background: transparent;")
                                      .arg(color)
                                      .arg(pixeles)
                                      .arg(peso));
    l->setWordWrap(true);
    l->setMinimumWidth(0);
    return l;
}

QAbstractButton* ListaPaginada::botonFila(const QString& texto, std::uint32_t color, const QString& icono,
                                          std::function<void()> accion) const {
    auto* b = new QPushButton(iconoDe(icono, 16, Qt::white), texto);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(34);
    // name() gives #rrggbb, so the alpha of the colour is dropped: 0xFFD32F2F becomes "#d32f2f".
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                                    "padding: 4px 12px; font-weight: 600; }")
                         .arg(QColor::fromRgba(color).name()));
    // The button is also the connection's context, so the action is disconnected when its row is
    // deleted.
    QObject::connect(b, &QPushButton::clicked, b, std::move(accion));
    return b;
}

// The headings and the rows share this layout code, which is what lines them up. With proportions
// 3 and 1 in a width of 424, the margins take 24 and the gap 12; the remaining 388 splits into 291
// and 97, unless a minimum width is larger.
QHBoxLayout* ListaPaginada::columnas(QWidget* fila, std::vector<QWidget*> celdas, int margenVertical) {
    auto* l = new QHBoxLayout(fila);
    l->setContentsMargins(kMargenColumnas, margenVertical, kMargenColumnas, margenVertical);
    l->setSpacing(kEspacioColumnas);
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        QWidget* c = celdas[i];
        const bool ultima = i + 1 == celdas.size();
        // Ignored: a cell's width comes from the proportions alone, never from its text, so
        // that the headings and every row get the same columns.
        QSizePolicy p = c->sizePolicy();
        p.setHorizontalPolicy(QSizePolicy::Ignored);
        c->setSizePolicy(p);
        // The last cell is the exception to widths by proportion: it is never narrower than its
        // content asks. The last heading takes the largest such minimum so far, so after rows of
        // 180 and 150 it stays at 180.
        if (ultima && c != encabezadoUltimo_) {
            c->setMinimumWidth(c->sizeHint().width());
            encabezadoUltimo_->setMinimumWidth(std::max(encabezadoUltimo_->minimumWidth(), c->minimumWidth()));
        }
        // A cell beyond the listed proportions gets a share of 1.
        l->addWidget(c, i < forma_.proporciones.size() ? forma_.proporciones[i] : 1);
    }
    return l;
}

void ListaPaginada::colocarEnColumnas(QFrame* fila, std::vector<QWidget*> celdas) { columnas(fila, std::move(celdas), 8); }

// Groups the buttons into one widget, so that they count as a single column; without margins,
// their edges meet the column's.
QWidget* ListaPaginada::celdaBotones(std::initializer_list<QAbstractButton*> botones) const {
    auto* celda = new QWidget;
    auto* l = new QHBoxLayout(celda);
    l->setContentsMargins(0, 0, 0, 0);
    for (QAbstractButton* b : botones) l->addWidget(b);
    return celda;
}

void ListaPaginada::ajustarMargenEncabezados() {
    // The area has no frame, so the difference is the vertical scroll bar: 600 against 586 gives
    // 14, and a right margin of 26 keeps the headings over their columns.
    const int barra = area_->width() - area_->viewport()->width();
    encabezados_->layout()->setContentsMargins(kMargenColumnas, 6, kMargenColumnas + barra, 0);
}

bool ListaPaginada::eventFilter(QObject* objeto, QEvent* evento) {
    // The viewport also changes size when the scroll bar appears or goes, with no resize of the
    // panel itself. The event is only observed and goes on to the base class.
    if (objeto == area_->viewport() && evento->type() == QEvent::Resize) ajustarMargenEncabezados();
    return QFrame::eventFilter(objeto, evento);
}

int ListaPaginada::filasMostradas() const { return static_cast<int>(filasActuales_.size()); }

// isHidden looks at the indicator's own state, so the answer holds even while the panel is not on
// screen; isVisible would need every ancestor to be shown.
bool ListaPaginada::indicadorVisible() const { return !indicador_->isHidden(); }

// A window exactly at the limit counts as narrow, here and for the rows; the header's own limit
// counts as wide.
bool ListaPaginada::encabezadosVisibles() const { return anchoVentana() > forma_.anchoEncabezados; }

bool ListaPaginada::filasEnLinea() const { return anchoVentana() > forma_.anchoFilasEnLinea; }

void ListaPaginada::colocarCabecera() {
    const bool enFila = anchoVentana() >= kAnchoBuscadorEnFila;
    cabecera_->setDirection(enFila ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // In a row the search field keeps its width; stacked, either field (the plain one or
    // the kit's, which is otherwise at most that wide) takes the whole width: its hint is
    // cut short otherwise.
    if (enFila) {
        if (campoPlano_) campoPlano_->setMinimumWidth(forma_.anchoBuscador);
        buscador_->setMaximumWidth(forma_.anchoBuscador);
    } else {
        buscador_->setMinimumWidth(0);
        buscador_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // An empty alignment lets the field fill its cell, which the stacked header needs to give it
    // the whole width.
    cabecera_->setAlignment(buscador_, enFila ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment());
}

void ListaPaginada::alDesplazar() {
    const QScrollBar* b = area_->verticalScrollBar();
    // Being within the margin is enough, so the next page can arrive before the user reaches the
    // end. This can fire repeatedly; cargarMas filters the repeats.
    if (b->value() >= b->maximum() - kMargenCargaMas) iniciarSinEsperar(cargarMas());
}

void ListaPaginada::resizeEvent(QResizeEvent* evento) {
    QFrame::resizeEvent(evento);
    colocarCabecera();
    encabezados_->setVisible(encabezadosVisibles());
    // Rebuilding the rows is costly during a drag of the window's edge, so it happens only when
    // their form changes.
    if (filasEnLinea() != enLineaDibujado_) redibujar();
}

}  // namespace ralvenix
