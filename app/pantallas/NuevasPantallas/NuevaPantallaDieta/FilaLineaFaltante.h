#pragma once
// A diet line whose feed is gone (deleted here or on another machine): it stays in the diet
// and in what is stored, out of the calculation, until the user removes it. The row says
// so, shows the line's kg as stored and offers "Quitar de la dieta".

#include <functional>

#include "UI/Botones/BotonSimple.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

class QLabel;

namespace ralvenix::editorDieta {

class FilaLineaFaltante : public TarjetaPintada {
public:
    // `kgBH`: the line's amount as fed.
    FilaLineaFaltante(double kgBH, bool oscuro, std::function<void()> quitar, QWidget* padre = nullptr);

    QString titulo() const;
    QString detalle() const;
    BotonSimple* botonQuitar() const { return quitar_; }

private:
    QLabel* titulo_;
    QLabel* detalle_;
    BotonSimple* quitar_;
};

}  // namespace ralvenix::editorDieta
