#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaFilasDato.h"

#include <QVBoxLayout>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

TarjetaFilasDato::TarjetaFilasDato(bool oscuro, AlTocar alTocar, QWidget* padre)
    : TarjetaPintada(oscuro, 12, padre), oscuro_(oscuro), alTocar_(std::move(alTocar)), columna_(new QVBoxLayout(this)) {
    columna_->setContentsMargins(1, 6, 1, 6);
    columna_->setSpacing(0);
}

bool TarjetaFilasDato::mismaForma(const std::vector<FilaDato>& filas) const {
    if (filas.size() != filas_.size()) return false;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const FilaDato& antes = filas_[i]->fila();
        if (antes.grupo != filas[i].grupo || antes.etiqueta != filas[i].etiqueta || antes.editor != filas[i].editor)
            return false;
    }
    return true;
}

void TarjetaFilasDato::mostrar(const std::vector<FilaDato>& filas) {
    if (mismaForma(filas)) {
        for (std::size_t i = 0; i < filas.size(); ++i) filas_[i]->fijar(filas[i]);
        return;
    }
    for (FilaEconomica* f : filas_) delete f;
    filas_.clear();
    for (const FilaDato& fila : filas) {
        std::function<void()> tocar;
        if (fila.editor || fila.imprimeEquilibrio)
            tocar = [this, f = fila] {
                if (alTocar_) alTocar_(f);
            };
        auto* w = new FilaEconomica(fila, oscuro_, std::move(tocar), this);
        columna_->addWidget(w);
        filas_.push_back(w);
    }
}

FilaEconomica* TarjetaFilasDato::fila(const QString& etiqueta) const {
    for (FilaEconomica* f : filas_)
        if (QString::fromStdString(f->fila().etiqueta) == etiqueta) return f;
    return nullptr;
}

}  // namespace ralvenix::editorDieta
