#include "pantallas/PantallaDieta/FilaLineaDieta.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Textos/EtiquetaMedida.h"
#include "modelos/CalculoClasico/CantidadLineaClasica.h"
#include "pantallas/PantallaDieta/ChipsTipos.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"
#include "pantallas/dietaEditv3/EdicionesLineaClasica.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QLabel* textoCeldaLinea(QWidget* padre, Qt::Alignment alineacion) {
    auto* l = new EtiquetaMedida(padre);
    l->setAlignment(alineacion | Qt::AlignVCenter);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

QPushButton* cajaTocableLinea(QWidget* padre) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QStringLiteral("cajaLinea"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(32);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return b;
}

// A cell of a row: its content, inside the room of the cell's lines (one pixel on the top
// and left edges) and its padding, as a layout rather than a frame of its own: rows are built
// by the dozen while the editor opens, and every widget of a styled list is restyled one by
// one. `alto`, when given, is the cell's fixed height. The row draws the lines.
class CeldaLinea : public QHBoxLayout {
public:
    CeldaLinea(QWidget* contenido, int alto) : alto_(alto) {
        setContentsMargins(6 + 1, 4 + 1, 6, 4);
        addWidget(contenido, 1, Qt::AlignVCenter);
    }

    // A cell whose content is hidden takes no room, as a hidden widget in a grid would not.
    QSize sizeHint() const override { return isEmpty() ? QSize(0, 0) : conAlto(QHBoxLayout::sizeHint()); }
    QSize minimumSize() const override { return isEmpty() ? QSize(0, 0) : conAlto(QHBoxLayout::minimumSize()); }
    // A cell grows with its column, however narrow its content stays.
    QSize maximumSize() const override {
        return isEmpty() ? QSize(0, 0) : QSize(QLAYOUTSIZE_MAX, alto_ > 0 ? alto_ : QLAYOUTSIZE_MAX);
    }
    int heightForWidth(int ancho) const override { return alto_ > 0 ? alto_ : QHBoxLayout::heightForWidth(ancho); }
    int minimumHeightForWidth(int ancho) const override {
        return alto_ > 0 ? alto_ : QHBoxLayout::minimumHeightForWidth(ancho);
    }

private:
    QSize conAlto(QSize s) const {
        if (alto_ > 0) s.setHeight(alto_);
        return s;
    }

    int alto_;
};

// A row's edit runs on its own; whether it changed the diet shows in the repaint.
QCoro::Task<> sinResultadoLinea(QCoro::Task<bool> tarea) { co_await std::move(tarea); }

void fijarTextoLinea(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

void fijarTextoLinea(QPushButton* b, const QString& t) {
    if (b->text() != t) b->setText(t);
}

}  // namespace

FilaLineaDieta::FilaLineaDieta(Forma forma, std::shared_ptr<ProviderDieta> estado,
                               std::shared_ptr<AlimentosDietas> linea, QWidget* padre)
    : QFrame(padre), forma_(forma), estado_(std::move(estado)), linea_(std::move(linea)) {
    setObjectName(QStringLiteral("filaLinea"));
    nombre_ = textoCeldaLinea(this, Qt::AlignLeft);
    cantidad_ = cajaTocableLinea(this);
    precio_ = cajaTocableLinea(this);
    costo_ = textoCeldaLinea(this, Qt::AlignHCenter);
    costo_->setObjectName(QStringLiteral("costoLinea"));
    if (forma_ == Forma::reducida) nombre_->setObjectName(QStringLiteral("nombreReducido"));
    borrar_ = new QToolButton(this);
    borrar_->setAutoRaise(true);
    borrar_->setCursor(Qt::PointingHandCursor);
    borrar_->setIcon(iconoDe(QStringLiteral("delete_forever"), 22, QColor(0xE5, 0x39, 0x35)));
    borrar_->setIconSize(QSize(22, 22));
    connect(cantidad_, &QPushButton::clicked, this, [this] { editarCantidad(); });
    connect(precio_, &QPushButton::clicked, this, [this] { editarPrecio(); });
    connect(borrar_, &QToolButton::clicked, this, [this] { eliminar(); });

    // Each cell framed by light lines, drawn by the row (paintEvent) around what it holds.
    auto enCelda = [this](QWidget* contenido, int alto = 0) {
        celdas_.push_back(new CeldaLinea(contenido, alto));
        return celdas_.back();
    };

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, forma_ == Forma::reducida ? 8 : 0);
    rejilla->setSpacing(0);
    if (forma_ == Forma::ancha) {
        numero_ = textoCeldaLinea(this, Qt::AlignHCenter);
        chips_ = new ChipsTipos(this);
        QLayout* celdas[] = {enCelda(numero_), enCelda(nombre_), enCelda(chips_), enCelda(cantidad_),
                             enCelda(precio_), enCelda(costo_), enCelda(borrar_)};
        const int pesos[] = {1, 5, 5, 2, 2, 2, 1};
        for (int c = 0; c < 7; ++c) {
            rejilla->addLayout(celdas[c], 0, c);
            rejilla->setColumnStretch(c, pesos[c]);
        }
    } else {
        nombre_->setWordWrap(true);
        nombre_->setMaximumHeight(40);
        // The upper line (name 5, cost 2, delete 1) over the lower (amount 2, price 2).
        rejilla->addLayout(enCelda(nombre_, 42), 0, 0, 1, 5);
        rejilla->addLayout(enCelda(costo_, 42), 0, 5, 1, 2);
        rejilla->addLayout(enCelda(borrar_, 42), 0, 7, 1, 1);
        rejilla->addLayout(enCelda(cantidad_), 1, 0, 1, 4);
        rejilla->addLayout(enCelda(precio_), 1, 4, 1, 4);
        for (int c = 0; c < 8; ++c) rejilla->setColumnStretch(c, 1);
    }
}

void FilaLineaDieta::refrescar(int numero) {
    const AlimentosDietas& l = *linea_;
    const bool enMS = estado_->dieta.agregarBS.value_or(false);
    if (numero_) fijarTextoLinea(numero_, QString::number(numero));
    const QString nombre = QString::fromStdString(l.nombre.value_or(""));
    if (forma_ == Forma::reducida) {
        // Two lines at most, cut with an ellipsis.
        const QString corto = nombre_->fontMetrics().elidedText(nombre, Qt::ElideRight, std::max(60, nombre_->width()) * 2 - 20);
        fijarTextoLinea(nombre_, corto);
    } else {
        fijarTextoLinea(nombre_, nombre);
    }
    nombre_->setToolTip(nombre);
    // Hidden chips (narrower windows) are filled once they show.
    if (chips_ && !chips_->isHidden()) chips_->fijarTipos(l.tipo);
    fijarTextoLinea(cantidad_, QString::fromStdString(textoKgDieta(cantidadMostrada(l, enMS))));
    fijarTextoLinea(precio_, QString::fromStdString(textoMonedaDieta(l.precioKg)));
    fijarTextoLinea(costo_, QString::fromStdString(textoMonedaDieta(l.precioKg * l.BH_kg)));
}

void FilaLineaDieta::mostrarTipos(bool si) {
    if (!chips_) return;
    // A cell whose content is hidden is empty: its column takes no room and has no lines.
    if (chips_->isHidden() == !si) return;
    if (si) chips_->fijarTipos(linea_->tipo);
    chips_->setVisible(si);
    static_cast<QGridLayout*>(layout())->setColumnStretch(2, si ? 5 : 0);
}

bool FilaLineaDieta::tiposVisibles() const { return chips_ && !chips_->isHidden(); }

void FilaLineaDieta::aplicarTema(bool oscuro) {
    if (oscuro == oscuro_) return;
    oscuro_ = oscuro;
    update();
}

void FilaLineaDieta::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    // Each cell's top and left edges: the next cell's left edge closes it on the right, the
    // next row's top edge below.
    QPainter pintor(this);
    const QColor linea = colorLineas(oscuro_);
    for (const QLayout* celda : celdas_) {
        if (celda->isEmpty()) continue;
        const QRect r = celda->geometry();
        pintor.fillRect(QRect(r.left(), r.top(), r.width(), 1), linea);
        pintor.fillRect(QRect(r.left(), r.top(), 1, r.height()), linea);
    }
}

QColor FilaLineaDieta::colorLineas(bool oscuro) { return oscuro ? QColor(0x3A, 0x41, 0x49) : QColor(0xE0, 0xE0, 0xE0); }

QString FilaLineaDieta::estilo(bool oscuro) {
    const QString texto = colorTextoTema(oscuro).name();
    const QString linea = colorLineas(oscuro).name();
    // A cell's own texts (not the chips' inside it).
    return QStringLiteral("#filaLinea > QLabel { color: %2; font-size: 14px; }"
                          "#filaLinea > QLabel#nombreReducido { font-weight: 700; }"
                          "#filaLinea > QLabel#costoLinea { color: %5; font-weight: 700; }"
                          "#cajaLinea { background: %3; border: 1px solid %1; border-radius: 6px; color: %2;"
                          "font-size: 14px; padding: 4px 6px; }"
                          "#cajaLinea:hover { background: %4; }")
               .arg(linea, texto, oscuro ? QStringLiteral("#2A3038") : QStringLiteral("#F7F7F7"),
                    oscuro ? QStringLiteral("#38404A") : QStringLiteral("#E6E6E6"),
                    oscuro ? QStringLiteral("#81C784") : QStringLiteral("#2E7D32")) +
           ChipsTipos::estilo(oscuro);
}

QString FilaLineaDieta::textoCantidad() const { return cantidad_->text(); }
QString FilaLineaDieta::textoPrecio() const { return precio_->text(); }
QString FilaLineaDieta::textoCosto() const { return costo_->text(); }
QString FilaLineaDieta::textoNumero() const { return numero_ ? numero_->text() : QString(); }

void FilaLineaDieta::editarCantidad() { iniciarSinEsperar(sinResultadoLinea(editarCantidadLinea(this, estado_, linea_))); }
void FilaLineaDieta::editarPrecio() { iniciarSinEsperar(sinResultadoLinea(editarPrecioLinea(this, estado_, linea_))); }
void FilaLineaDieta::eliminar() { iniciarSinEsperar(eliminarLineaDieta(this, estado_, linea_)); }

}  // namespace ralvenix
