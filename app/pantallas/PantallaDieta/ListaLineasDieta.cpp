#include "pantallas/PantallaDieta/ListaLineasDieta.h"

#include <QLabel>
#include <QVBoxLayout>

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
        columna_->addWidget(vacia_, 1);
    }
    columna_->addStretch(1);
    setWidget(contenido);
    viewport()->setAutoFillBackground(false);
    refrescar();
}

void ListaLineasDieta::refrescar() {
    if (lineasMostradas_.cambiaron(estado_->alimentosDieta)) construir();
    int numero = 1;
    for (FilaLineaDieta* f : filas_) f->refrescar(numero++);
}

void ListaLineasDieta::construir() {
    ++construcciones_;
    // A row may be in the middle of its own handler: it goes once control is back.
    for (FilaLineaDieta* f : filas_) {
        f->hide();
        f->deleteLater();
    }
    filas_.clear();
    if (vacia_) vacia_->setVisible(estado_->alimentosDieta.empty());
    int posicion = vacia_ ? 1 : 0;
    for (const auto& linea : estado_->alimentosDieta) {
        auto* fila = new FilaLineaDieta(forma_, estado_, linea, widget());
        fila->mostrarTipos(tipos_);
        fila->aplicarTema(oscuro_);
        columna_->insertWidget(posicion++, fila);
        filas_.push_back(fila);
    }
}

void ListaLineasDieta::mostrarTipos(bool si) {
    tipos_ = si;
    for (FilaLineaDieta* f : filas_) f->mostrarTipos(si);
}

void ListaLineasDieta::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    if (vacia_)
        vacia_->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;")
                                  .arg(oscuro ? QStringLiteral("#B0BEC5") : QStringLiteral("#607D8B")));
    for (FilaLineaDieta* f : filas_) f->aplicarTema(oscuro);
}

bool ListaLineasDieta::vaciaVisible() const { return vacia_ && !vacia_->isHidden(); }

}  // namespace ralvenix
