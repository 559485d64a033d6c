#pragma once
// "Seleccionar Categorías": every feed category as a chip, in declared order, on a copy of
// the editor's selection; a tap takes a chip out of the copy or appends it at its end.
// "Guardar" answers the copy (std::vector<std::string> of value names, texts that name no
// category kept in place); "Cancelar", a tap outside and Escape answer nothing. UI thread.

#include <QAbstractButton>
#include <string>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

class DialogoSeleccionarCategorias : public DialogoEnVentana {
public:
    explicit DialogoSeleccionarCategorias(std::vector<std::string> seleccion);

    const std::vector<std::string>& copia() const { return copia_; }
    // The chip of a category by its display text.
    QAbstractButton* chip(const QString& texto) const;

protected:
    void aplicarTema(bool oscuro) override;

private:
    void pintarChips();

    std::vector<std::string> copia_;
    std::vector<QAbstractButton*> chips_;
    QWidget* titulo_;
    bool oscuro_ = false;
};

}  // namespace ralvenix
