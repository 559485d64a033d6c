#pragma once
// A card of `FilaDato` rows (the data, ration and economics cards). mostrar() keeps the
// row widgets when the rows are the same kinds as before and only refreshes their texts;
// other rows rebuild the card.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include <functional>
#include <vector>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaEconomica.h"

class QVBoxLayout;

namespace ralvenix::editorDieta {

class TarjetaFilasDato : public TarjetaPintada {
public:
    using AlTocar = std::function<void(const FilaDato&)>;

    TarjetaFilasDato(bool oscuro, AlTocar alTocar, QWidget* padre = nullptr);

    void mostrar(const std::vector<FilaDato>& filas);
    const std::vector<FilaEconomica*>& filas() const { return filas_; }
    // The row with that label, or null.
    FilaEconomica* fila(const QString& etiqueta) const;

private:
    bool mismaForma(const std::vector<FilaDato>& filas) const;

    bool oscuro_;
    AlTocar alTocar_;
    QVBoxLayout* columna_;
    std::vector<FilaEconomica*> filas_;
};

}  // namespace ralvenix::editorDieta
