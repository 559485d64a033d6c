/*
 * Shows groups of economic rows and separates rebuilding from repainting. refrescar() compares the
 * labels with those of the last build: if they differ, construir() replaces all rows and dividers,
 * and in both cases the values are then written into the rows in order. Arrangement and theme meet
 * in one style sheet, because the text alignment of the editable boxes depends on whether values
 * stand beside their labels. filas_ is one flat list that must keep the order of the groups.
 */
#include "pantallas/PantallaDieta/BloqueEconomiaDieta.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "UI/Tema/TemaVisual.h"
#include "UI/Textos/EtiquetaMedida.h"

namespace ralvenix {

BloqueEconomiaDieta::BloqueEconomiaDieta(std::function<void(const EntradaEconomicaClasica&)> alEditar, QWidget* padre)
    : QFrame(padre), alEditar_(std::move(alEditar)) {
    setObjectName(QStringLiteral("bloqueEconomia"));
    columna_ = new QVBoxLayout(this);
    columna_->setContentsMargins(12, 10, 12, 10);
    columna_->setSpacing(6);
}

// Labels are listed with an empty string closing each group, so grouping counts too: {A, B}, {C}
// gives A, B, "", C, "" while {A}, {B, C} gives A, "", B, C, "". A changed value alone does not
// cause a rebuild.
void BloqueEconomiaDieta::refrescar(const std::vector<std::vector<FilaTextoClasica>>& grupos) {
    std::vector<std::string> forma;
    for (const auto& g : grupos) {
        for (const FilaTextoClasica& f : g) forma.push_back(f.etiqueta);
        forma.emplace_back();
    }
    if (forma != forma_) {
        forma_ = std::move(forma);
        construir(grupos);
    }
    // Equal lists of labels mean equal numbers of rows, so `i` can walk the flat list alongside
    // the nested groups. The text is set only when it differs, which spares needless layout work.
    std::size_t i = 0;
    for (const auto& g : grupos)
        for (const FilaTextoClasica& f : g) {
            const QString texto = QString::fromStdString(f.valor);
            QWidget* v = filas_[i++].valor;
            if (auto* b = qobject_cast<QPushButton*>(v)) {
                if (b->text() != texto) b->setText(texto);
            } else if (auto* l = qobject_cast<QLabel*>(v); l && l->text() != texto) {
                l->setText(texto);
            }
        }
}

void BloqueEconomiaDieta::construir(const std::vector<std::vector<FilaTextoClasica>>& grupos) {
    ++construcciones_;
    // A row is a place in the column, not a widget: its label and value are the block's own.
    for (const Fila& f : filas_) {
        delete f.etiqueta;
        delete f.valor;
    }
    // takeAt() hands over the item, so it is deleted here. For a divider, widget() is the line;
    // for a row's layout it is null, and deleting null does nothing, which is why the row widgets
    // were deleted separately above.
    while (QLayoutItem* item = columna_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    filas_.clear();
    divisores_.clear();
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        // Lines stand only between groups: three groups get two, before the second and before the
        // third.
        if (g > 0) {
            auto* linea = new QFrame(this);
            linea->setFrameShape(QFrame::HLine);
            columna_->addWidget(linea);
            divisores_.push_back(linea);
        }
        for (const FilaTextoClasica& f : grupos[g]) {
            // The layout starts empty; the label and the value are put into it by colocarFila()
            // once all rows exist.
            Fila fila{new QBoxLayout(QBoxLayout::LeftToRight), nullptr, nullptr, f.entrada};
            fila.disposicion->setContentsMargins(0, 2, 0, 2);
            fila.disposicion->setSpacing(4);
            fila.etiqueta = new EtiquetaMedida(QString::fromStdString(f.etiqueta), this);
            fila.etiqueta->setObjectName(QStringLiteral("etiquetaEconomia"));
            fila.etiqueta->setWordWrap(true);
            if (f.entrada) {
                auto* caja = new QPushButton(this);
                caja->setObjectName(QStringLiteral("cajaEconomia"));
                caja->setFixedWidth(200);
                caja->setMinimumHeight(34);
                caja->setCursor(Qt::PointingHandCursor);
                // Only the pointer is kept, here and in the row, and it is followed at the click.
                // The entry must therefore stay valid until the rows are next rebuilt.
                const EntradaEconomicaClasica* entrada = f.entrada;
                connect(caja, &QPushButton::clicked, this, [this, entrada] {
                    if (alEditar_) alEditar_(*entrada);
                });
                fila.valor = caja;
            } else {
                auto* l = new EtiquetaMedida(this);
                l->setObjectName(QStringLiteral("valorEconomia"));
                fila.valor = l;
            }
            columna_->addLayout(fila.disposicion);
            filas_.push_back(fila);
        }
    }
    for (Fila& f : filas_) colocarFila(f);
    // Also gives the block its sheet at the first build if no theme was applied before, using the
    // light colours since oscuro_ starts false.
    aplicarTema(oscuro_);
}

// Deletes just the layout items; the label and the value are children of the block and survive to
// be added again. Side by side, the label's stretch of 1 takes the free width and pushes the value
// to the right edge; stacked, neither stretches.
void BloqueEconomiaDieta::colocarFila(Fila& f) {
    while (f.disposicion->count() > 0) delete f.disposicion->takeAt(0);
    f.disposicion->setDirection(enFila_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    f.disposicion->addWidget(f.etiqueta, enFila_ ? 1 : 0);
    f.disposicion->addWidget(f.valor, 0, enFila_ ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft);
}

void BloqueEconomiaDieta::fijarEnFila(bool enFila) {
    if (enFila == enFila_) return;
    enFila_ = enFila;
    for (Fila& f : filas_) colocarFila(f);
    // Needed although the colours stay the same: the sheet carries the boxes' text alignment,
    // which has just changed.
    aplicarTema(oscuro_);
}

void BloqueEconomiaDieta::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    // One sheet for the block and every row: a sheet of each label's and box's own would
    // restyle the rows one by one.
    const QString texto = colorTextoTema(oscuro).name();
    const QString estilo =
        QStringLiteral("#bloqueEconomia { border: 1px solid %1; border-radius: 10px; background: %2; }"
                       "#etiquetaEconomia { font-size: 14px; color: %3; }"
                       "#valorEconomia { font-size: 14px; font-weight: 600; color: %3; }"
                       "#cajaEconomia { text-align: %4; font-size: 14px; font-weight: 600; color: %3; background: %5;"
                       "border: 1px solid %6; border-radius: 6px; padding: 4px 10px; }"
                       "#cajaEconomia:hover { background: %7; }")
            .arg(oscuro ? QStringLiteral("#3A4149") : QStringLiteral("#DDE3E6"),
                 oscuro ? QStringLiteral("#1E2227") : QStringLiteral("#FFFFFF"), texto,
                 enFila_ ? QStringLiteral("right") : QStringLiteral("left"),
                 oscuro ? QStringLiteral("#2F3640") : QStringLiteral("#FFF6D6"),
                 oscuro ? QStringLiteral("#4A5561") : QStringLiteral("#E7D38A"),
                 oscuro ? QStringLiteral("#3A4450") : QStringLiteral("#FCEBB0"));
    // Setting a sheet restyles the block and its children, so an identical one is not set again.
    if (styleSheet() != estilo) setStyleSheet(estilo);
}

QStringList BloqueEconomiaDieta::etiquetas() const {
    QStringList r;
    for (const Fila& f : filas_) r << f.etiqueta->text();
    return r;
}

// The first row with that label wins if two groups share one. The pointer leads into filas_ and is
// good only until the next rebuild.
const BloqueEconomiaDieta::Fila* BloqueEconomiaDieta::buscar(const QString& etiqueta) const {
    for (const Fila& f : filas_)
        if (f.etiqueta->text() == etiqueta) return &f;
    return nullptr;
}

// An unknown label gives an empty text, the same as a row whose value is empty. The cast holds
// because construir() makes each value either a QPushButton or a label.
QString BloqueEconomiaDieta::valor(const QString& etiqueta) const {
    const Fila* f = buscar(etiqueta);
    if (!f) return {};
    if (auto* b = qobject_cast<QPushButton*>(f->valor)) return b->text();
    return static_cast<QLabel*>(f->valor)->text();
}

// Calls the callback directly instead of going through the button; unknown labels and read-only
// rows do nothing.
void BloqueEconomiaDieta::tocar(const QString& etiqueta) {
    const Fila* f = buscar(etiqueta);
    if (f && f->entrada && alEditar_) alEditar_(*f->entrada);
}

}  // namespace ralvenix
