#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelBalance.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ModelosFirebase/CatalogoNutrientes.h"

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EtiquetaEnvuelta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {
namespace {

// The requirement cell: clickable, with a hover highlight.
class CeldaRequerimiento : public QLabel {
public:
    explicit CeldaRequerimiento(std::function<void()> alTocar) : alTocar_(std::move(alTocar)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    void tocar() {
        if (alTocar_) alTocar_();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) tocar();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::HoverEnter) {
            setAutoFillBackground(true);
            setBackgroundRole(QPalette::Midlight);
        }
        if (e->type() == QEvent::HoverLeave) setAutoFillBackground(false);
        return QLabel::event(e);
    }

private:
    std::function<void()> alTocar_;
};

// A row on its group's tint, with a thin rule at its right and bottom edges; painted, not
// styled, because the panel holds 55 of them.
class RenglonBalance : public QWidget {
public:
    explicit RenglonBalance(QColor tinte, QWidget* padre) : QWidget(padre), tinte_(tinte) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), tinte_);
        p.setPen(QColor(0xBD, 0xBD, 0xBD));
        p.drawLine(rect().topRight(), rect().bottomRight());
        p.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    QColor tinte_;
};

QLabel* celdaBalance(const QString& texto, Qt::Alignment alineacion, int pixeles, int peso) {
    QLabel* l = new EtiquetaEnvuelta(texto, pixeles, peso);
    l->setAlignment(alineacion | Qt::AlignVCenter);
    l->setMinimumWidth(10);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

// The widest unit of a contribution in the cells' type (10 px, regular), with a pixel to spare.
int anchoUnidadMasAncha() {
    const std::unique_ptr<QLabel> muestra(celdaBalance(QString(), Qt::AlignLeft, 10, 400));
    int ancho = 0;
    for (EnumUnidadNutriente u :
         {EnumUnidadNutriente::porcentaje, EnumUnidadNutriente::mcal_Kg, EnumUnidadNutriente::ppm, EnumUnidadNutriente::ui_kg})
        ancho = std::max(ancho, muestra->fontMetrics().horizontalAdvance(QString::fromUtf8(etiqueta(u).data())) + 2);
    return ancho;
}

}  // namespace

QColor colorGrupoBalance(GrupoBalance grupo) {
    switch (grupo) {
        case GrupoBalance::fibra: return QColor(0x03, 0xA9, 0xF4);
        case GrupoBalance::energia: return QColor(0x4C, 0xAF, 0x50);
        case GrupoBalance::proteina: return QColor(0x9C, 0x27, 0xB0);
        case GrupoBalance::minerales: return QColor(0xFF, 0x57, 0x22);
        case GrupoBalance::acidosGrasos: return QColor(0x4C, 0xAF, 0x50);
    }
    return QColor(0x4C, 0xAF, 0x50);
}

PanelBalance::PanelBalance(bool oscuro, AlTocarRequerimiento alTocar, QWidget* padre)
    : QWidget(padre), oscuro_(oscuro), alTocar_(std::move(alTocar)), columna_(new QVBoxLayout(this)) {
    columna_->setContentsMargins(0, 0, 0, 0);
    columna_->setSpacing(0);
    auto* cabecera = new QWidget(this);
    cabecera->setObjectName(QStringLiteral("cabeceraBalance"));
    cabecera->setAttribute(Qt::WA_StyledBackground, true);
    cabecera->setStyleSheet(QStringLiteral("#cabeceraBalance { background: %1; border-top-left-radius: 10px; "
                                           "border-top-right-radius: 10px; }")
                                .arg(oscuro_ ? QStringLiteral("#3A4047") : QStringLiteral("#E6E6E6")));
    auto* fila = new QHBoxLayout(cabecera);
    fila->setContentsMargins(8, 8, 8, 8);
    QLabel* nutriente = celdaBalance(QStringLiteral("Nutriente"), Qt::AlignLeft, 13, 700);
    QLabel* aporte = celdaBalance(QStringLiteral("Aporte"), Qt::AlignHCenter, 13, 700);
    QLabel* req = etiquetaPlana(QStringLiteral("Requerimiento"), 13, 700);
    req->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    req->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Each heading keeps its whole word: its column is never narrower than it, in every row,
    // and the columns share what is left.
    QLabel* titulos[] = {nutriente, aporte, req};
    for (std::size_t c = 0; c < anchoColumna_.size(); ++c) {
        QLabel* t = titulos[c];
        t->ensurePolished();
        anchoColumna_[c] = t->fontMetrics().horizontalAdvance(t->text()) + 2;
        // A contribution breaks between its number and its unit, never inside the unit
        // ("mcal/" over "kg"): its column is at least as wide as the widest unit.
        if (t == aporte) anchoColumna_[c] = std::max(anchoColumna_[c], anchoUnidadMasAncha());
        t->setMinimumWidth(anchoColumna_[c]);
        fila->addWidget(t, 1);
    }
    columna_->addWidget(cabecera);
}

void PanelBalance::pintarRequerimiento(Celdas& c) {
    const QColor color = c.fila.activo ? colorGrupoBalance(c.fila.grupo) : colorRojo();
    colorearTexto(c.requerimiento, color);
}

void PanelBalance::mostrar(const std::vector<FilaBalance>& filas) {
    bool misma = filas.size() == filas_.size();
    for (std::size_t i = 0; misma && i < filas.size(); ++i)
        misma = filas[i].idNutriente == filas_[i].fila.idNutriente && filas[i].grupo == filas_[i].fila.grupo &&
                filas[i].indiceRestriccion == filas_[i].fila.indiceRestriccion;
    if (misma) {
        for (std::size_t i = 0; i < filas.size(); ++i) {
            Celdas& c = filas_[i];
            const bool otroColor = c.fila.activo != filas[i].activo;
            c.fila = filas[i];
            c.nutriente->setText(QString::fromStdString(c.fila.nutriente));
            c.aporte->setText(QString::fromStdString(c.fila.aporte));
            c.requerimiento->setText(QString::fromStdString(c.fila.requerimiento));
            if (otroColor) pintarRequerimiento(c);
        }
        return;
    }
    for (QWidget* w : renglones_) delete w;
    renglones_.clear();
    filas_.clear();
    filas_.reserve(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const FilaBalance& f = filas[i];
        auto* renglon = new QWidget(this);
        QColor tinte = colorGrupoBalance(f.grupo);
        tinte.setAlpha(33);
        renglon->setObjectName(QStringLiteral("renglonBalance"));
        renglon->setAttribute(Qt::WA_StyledBackground, true);
        renglon->setStyleSheet(QStringLiteral("#renglonBalance { background: rgba(%1,%2,%3,33); border-right: 1px solid "
                                              "#BDBDBD; border-bottom: 1px solid #BDBDBD; }")
                                   .arg(tinte.red())
                                   .arg(tinte.green())
                                   .arg(tinte.blue()));
        auto* fila = new QHBoxLayout(renglon);
        fila->setContentsMargins(8, 5, 8, 5);
        Celdas c{f, celdaBalance(QString::fromStdString(f.nutriente), Qt::AlignLeft, 10, 400),
                 celdaBalance(QString::fromStdString(f.aporte), Qt::AlignHCenter, 10, 400), nullptr};
        if (f.idNutriente) {
            auto* celda = new CeldaRequerimiento([this, i] { tocarRequerimiento(i); });
            c.requerimiento = celda;
        } else {
            c.requerimiento = new QLabel;
        }
        c.requerimiento->setTextFormat(Qt::PlainText);
        c.requerimiento->setText(QString::fromStdString(f.requerimiento));
        c.requerimiento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c.requerimiento->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QFont fuente = c.requerimiento->font();
        fuente.setPixelSize(10);
        fuente.setBold(true);
        c.requerimiento->setFont(fuente);
        c.nutriente->setMinimumWidth(anchoColumna_[0]);
        c.aporte->setMinimumWidth(anchoColumna_[1]);
        c.requerimiento->setMinimumWidth(anchoColumna_[2]);
        fila->addWidget(c.nutriente, 1);
        fila->addWidget(c.aporte, 1);
        fila->addWidget(c.requerimiento, 1);
        pintarRequerimiento(c);
        columna_->addWidget(renglon);
        renglones_.push_back(renglon);
        filas_.push_back(c);
    }
}

QStringList PanelBalance::textosFila(std::size_t i) const {
    const Celdas& c = filas_.at(i);
    return {c.nutriente->text(), c.aporte->text(), c.requerimiento->text()};
}

QColor PanelBalance::colorRequerimiento(std::size_t i) const {
    const Celdas& c = filas_.at(i);
    return c.fila.activo ? colorGrupoBalance(c.fila.grupo) : colorRojo();
}

void PanelBalance::tocarRequerimiento(std::size_t i) {
    if (i >= filas_.size() || !filas_[i].fila.idNutriente || !alTocar_) return;
    alTocar_(filas_[i].fila);
}

}  // namespace ralvenix::editorDieta
