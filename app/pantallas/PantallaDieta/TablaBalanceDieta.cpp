#include "pantallas/PantallaDieta/TablaBalanceDieta.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "UI/Tema/TemaVisual.h"
#include "UI/Textos/EtiquetaMedida.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"

namespace ralvenix {
namespace {

constexpr int kAltoFilaBalance = 30;

QLabel* celdaBalanceDieta(QWidget* padre, Qt::Alignment alineacion) {
    auto* l = new EtiquetaMedida(padre);
    l->setAlignment(alineacion | Qt::AlignVCenter);
    l->setMinimumHeight(kAltoFilaBalance);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

// A target cell: its text wraps in a narrow column; a tap (a release over it) opens the editor.
class CeldaObjetivo : public EtiquetaMedida {
public:
    CeldaObjetivo(std::function<void()> alTocar, QWidget* padre) : EtiquetaMedida(padre), alTocar_(std::move(alTocar)) {
        setWordWrap(true);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(kAltoFilaBalance);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override {
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && alTocar_) alTocar_();
    }

private:
    std::function<void()> alTocar_;
};

void fijarTextoBalance(QLabel* l, const QString& texto) {
    if (l->text() != texto) l->setText(texto);
}

// The group colour at 13 % over the row.
QString tinteFilaBalance(std::uint32_t tinte) {
    QColor c = colorArgb(tinte);
    c.setAlpha(33);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

}  // namespace

TablaBalanceDieta::TablaBalanceDieta(std::function<void(int)> alTocarObjetivo, QWidget* padre)
    : QFrame(padre), alTocarObjetivo_(std::move(alTocarObjetivo)) {
    setObjectName(QStringLiteral("tablaBalanceDieta"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(0);
    for (int c = 0; c < 3; ++c) rejilla->setColumnStretch(c, 1);
    const char* const titulos[] = {"Nutriente", "Aporte", "Requerimiento"};
    const Qt::Alignment alineaciones[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int c = 0; c < 3; ++c) {
        QLabel* l = celdaBalanceDieta(this, alineaciones[c]);
        l->setText(QString::fromUtf8(titulos[c]));
        l->setObjectName(QStringLiteral("encabezadoBalance"));
        // A heading keeps its whole width: the columns share what is left, never cut a title.
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        rejilla->addWidget(l, 0, c);
        encabezados_.push_back(l);
    }
    // The rows' cells are named after their group colour with the first rows (refrescar).
    for (int i = 0; i < static_cast<int>(ReqTest::kFilas); ++i) {
        const int fila = i + 1;
        etiquetas_.push_back(celdaBalanceDieta(this, Qt::AlignLeft));
        aportes_.push_back(celdaBalanceDieta(this, Qt::AlignHCenter));
        // A nutrient's name wraps in a narrow column, as the targets do, instead of being cut.
        etiquetas_.back()->setWordWrap(true);
        rejilla->addWidget(etiquetas_.back(), fila, 0);
        rejilla->addWidget(aportes_.back(), fila, 1);
        if (alTocarObjetivo_) {
            auto* caja = new CeldaObjetivo([this, i] { tocarObjetivo(i); }, this);
            rejilla->addWidget(caja, fila, 2);
            objetivos_.push_back(caja);
        } else {
            requerimientos_.push_back(celdaBalanceDieta(this, Qt::AlignRight));
            rejilla->addWidget(requerimientos_.back(), fila, 2);
        }
    }
}

void TablaBalanceDieta::refrescar(const std::vector<FilaBalanceClasica>& filas, const ReqTest& objetivos) {
    const bool primeraVez = tintes_.empty();
    for (std::size_t i = 0; i < filas.size() && i < etiquetas_.size(); ++i) {
        const FilaBalanceClasica& f = filas[i];
        fijarTextoBalance(etiquetas_[i], QString::fromStdString(f.etiqueta));
        fijarTextoBalance(aportes_[i], QString::fromStdString(f.aporte));
        if (alTocarObjetivo_) {
            fijarTextoBalance(objetivos_[i], QString::fromStdString(textoObjetivo(objetivos.fila(i))));
        } else {
            fijarTextoBalance(requerimientos_[i], QString::fromStdString(f.requerimiento));
        }
        if (primeraVez) nombrarFila(i, f.tinte);
    }
    if (primeraVez) aplicarTema(oscuro_);
}

void TablaBalanceDieta::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    // The rows' colours come with the first rows; the sheet waits for them.
    if (tintes_.empty()) return;
    // One sheet for the whole table: a sheet of each cell's own would restyle the table
    // cell by cell.
    const QString texto = colorTextoTema(oscuro).name();
    const QString borde = oscuro ? QStringLiteral("#3A4149") : QStringLiteral("#CFD8DC");
    QString estilo = QStringLiteral("#tablaBalanceDieta { border: 1px solid %1; border-radius: 6px; }"
                                    "#encabezadoBalance { font-weight: 700; font-size: 14px; color: %2; padding: 0 8px;"
                                    "border-bottom: 1px solid %1; }")
                         .arg(borde, texto);
    // One set of rules a group: rows of one colour look alike.
    for (std::size_t i = 0; i < tintes_.size(); ++i) {
        // The last row closes the table with the frame's own border.
        const QString tinte = tinteFilaBalance(tintes_[i]);
        const QString grupo = colorArgb(tintes_[i]).name();
        estilo += QStringLiteral("#celdaBalance%1 { background: %2; font-size: 14px; padding: 0 8px; color: %3; }"
                                 "#requerimientoBalance%1 { background: %2; font-size: 14px; padding: 0 8px; color: %4;"
                                 "font-weight: 600; }"
                                 "#objetivoBalance%1 { background: %2; color: %4; font-size: 13px; font-weight: 600;"
                                 "padding: 2px 8px; }"
                                 "#objetivoBalance%1:hover { text-decoration: underline; }")
                      .arg(i)
                      .arg(tinte, texto, grupo);
    }
    if (styleSheet() != estilo) setStyleSheet(estilo);
}

void TablaBalanceDieta::nombrarFila(std::size_t fila, std::uint32_t tinte) {
    const auto grupo = std::find(tintes_.begin(), tintes_.end(), tinte) - tintes_.begin();
    if (static_cast<std::size_t>(grupo) == tintes_.size()) tintes_.push_back(tinte);
    const QString celda = QStringLiteral("celdaBalance%1").arg(grupo);
    etiquetas_[fila]->setObjectName(celda);
    aportes_[fila]->setObjectName(celda);
    if (alTocarObjetivo_) {
        objetivos_[fila]->setObjectName(QStringLiteral("objetivoBalance%1").arg(grupo));
    } else {
        requerimientos_[fila]->setObjectName(QStringLiteral("requerimientoBalance%1").arg(grupo));
    }
}

QString TablaBalanceDieta::aporte(int fila) const { return aportes_.at(static_cast<std::size_t>(fila))->text(); }

QString TablaBalanceDieta::tercera(int fila) const {
    const auto i = static_cast<std::size_t>(fila);
    return alTocarObjetivo_ ? objetivos_.at(i)->text() : requerimientos_.at(i)->text();
}

void TablaBalanceDieta::tocarObjetivo(int fila) {
    if (alTocarObjetivo_) alTocarObjetivo_(fila);
}

}  // namespace ralvenix
