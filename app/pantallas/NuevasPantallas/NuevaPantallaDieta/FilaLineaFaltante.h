#pragma once
// A diet line whose feed is not counted: it stays in the diet and in what is stored, out of
// the calculation. The row names the feed when its name is known and says why, as the rule
// for a missing feed words it (calculoDieta/AlimentoFaltante.h), with the line's kg as
// stored: a deleted feed (here, on another machine, or withdrawn from the shared catalogue)
// offers "Quitar de la dieta"; a shared feed not downloaded offers "Actualizar Alimentos";
// a feed on its way offers nothing: the line joins the calculation when it arrives.

#include <functional>
#include <string>

#include "UI/Botones/BotonSimple.h"
#include "calculoDieta/AlimentoFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

class QLabel;

namespace ralvenix::editorDieta {

class FilaLineaFaltante : public TarjetaPintada {
public:
    // `kgBH`: the line's amount as fed; `nombre`: the feed's, empty when unknown; `accion`:
    // what the row's button does (removal or download), unused where the state offers none.
    FilaLineaFaltante(MotivoFaltante motivo, const std::string& nombre, double kgBH, bool oscuro,
                      std::function<void()> accion, QWidget* padre = nullptr);

    QString titulo() const;
    QString detalle() const;
    // The removal of a deleted feed's row or the download of one not downloaded; none on a
    // waiting line's row.
    BotonSimple* botonAccion() const { return accion_; }
    // The removal alone (none on the other rows).
    BotonSimple* botonQuitar() const { return motivo_ == MotivoFaltante::eliminado ? accion_ : nullptr; }
    MotivoFaltante motivo() const { return motivo_; }

private:
    MotivoFaltante motivo_;
    QLabel* titulo_ = nullptr;
    QLabel* detalle_ = nullptr;
    BotonSimple* accion_ = nullptr;
};

}  // namespace ralvenix::editorDieta
