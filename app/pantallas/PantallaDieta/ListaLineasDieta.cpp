#include "pantallas/PantallaDieta/ListaLineasDieta.h"

#include <QLabel>
#include <QVBoxLayout>

#include "UI/Marco/FilasEnTandas.h"
#include "UI/Tema/TemaVisual.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

ListaLineasDieta::ListaLineasDieta(FilaLineaDieta::Forma forma, std::shared_ptr<ProviderDieta> estado, QWidget* padre)
    : QScrollArea(padre), forma_(forma), estado_(std::move(estado)) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* contenido = new QWidget;
    contenido->setAutoFillBackground(false);
    columna_ = new QVBoxLayout(contenido);
    columna_->setContentsMargins(0, 0, 0, 0);
    columna_->setSpacing(0);
    if (forma_ == FilaLineaDieta::Forma::ancha) {
        vacia_ = new QLabel(QStringLiteral("Esta dieta no tiene alimentos aun"), contenido);
        vacia_->setAlignment(Qt::AlignCenter);
        vacia_->setObjectName(QStringLiteral("vaciaLineas"));
        columna_->addWidget(vacia_, 1);
    }
    columna_->addStretch(1);
    tandas_ = new FilasEnTandas(columna_, vacia_ ? 1 : 0, [this](std::size_t i) {
        auto* fila = new FilaLineaDieta(forma_, estado_, lineasMostradas_.lineas()[i], widget());
        fila->mostrarTipos(tipos_);
        fila->aplicarTema(oscuro_);
        fila->refrescar(static_cast<int>(i) + 1);
        filas_.push_back(fila);
        return fila;
    });
    setWidget(contenido);
    viewport()->setAutoFillBackground(false);
    refrescar();
}

void ListaLineasDieta::refrescar() {
    pendiente_ = !enUso_;
    if (pendiente_) return;
    // New rows are written as they are built.
    if (lineasMostradas_.cambiaron(estado_->alimentosDieta)) {
        construir();
        return;
    }
    int numero = 1;
    for (FilaLineaDieta* f : filas_) f->refrescar(numero++);
}

void ListaLineasDieta::fijarEnUso(bool si) {
    enUso_ = si;
    if (enUso_ && pendiente_) refrescar();
}

void ListaLineasDieta::construir() {
    ++construcciones_;
    // A row may be in the middle of its own handler: it goes once control is back.
    for (FilaLineaDieta* f : filas_) {
        f->hide();
        f->deleteLater();
    }
    filas_.clear();
    if (vacia_) vacia_->setVisible(lineasMostradas_.lineas().empty());
    tandas_->empezar(lineasMostradas_.lineas().size());
}

void ListaLineasDieta::mostrarTipos(bool si) {
    tipos_ = si;
    for (FilaLineaDieta* f : filas_) f->mostrarTipos(si);
}

void ListaLineasDieta::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    for (FilaLineaDieta* f : filas_) f->aplicarTema(oscuro);
    // One sheet for every row, those built later included.
    QString estilo = FilaLineaDieta::estilo(oscuro);
    if (vacia_)
        estilo += QStringLiteral("#vaciaLineas { font-size: 15px; color: %1; }")
                      .arg(oscuro ? QStringLiteral("#B0BEC5") : QStringLiteral("#607D8B"));
    if (widget()->styleSheet() != estilo) widget()->setStyleSheet(estilo);
}

bool ListaLineasDieta::vaciaVisible() const { return vacia_ && !vacia_->isHidden(); }

}  // namespace ralvenix
