#pragma once
// A diet line whose feed is not counted: it stays in the diet and in what is stored, out of
// the calculation. The row names the feed when its name is known and says why, as the rule
// for a missing feed words it (calculoDieta/AlimentoFaltante.h), with the line's kg as
// stored. Every row offers "Quitar de la dieta" (the editor asks first when the feed may
// still come); a shared feed not downloaded also offers "Actualizar Alimentos".

#include <functional>
#include <string>

#include "UI/Botones/BotonSimple.h"
#include "calculoDieta/AlimentoFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

class QLabel;

namespace ralvenix::editorDieta {

class FilaLineaFaltante : public TarjetaPintada {
public:
    // `kgBH`: the line's amount as fed; `nombre`: the feed's, empty when unknown;
    // `descargar`: what "Actualizar Alimentos" does (a feed not downloaded); `quitar`: what
    // "Quitar de la dieta" does. An empty one offers no button.
    FilaLineaFaltante(MotivoFaltante motivo, const std::string& nombre, double kgBH, bool oscuro,
                      std::function<void()> descargar, std::function<void()> quitar, QWidget* padre = nullptr);

    QString titulo() const;
    QString detalle() const;
    // The row's first way forward: the download of a feed not downloaded, the removal
    // otherwise.
    BotonSimple* botonAccion() const { return descargar_ ? descargar_ : quitar_; }
    // The removal.
    BotonSimple* botonQuitar() const { return quitar_; }
    MotivoFaltante motivo() const { return motivo_; }

private:
    MotivoFaltante motivo_;
    QLabel* titulo_ = nullptr;
    QLabel* detalle_ = nullptr;
    BotonSimple* descargar_ = nullptr;
    BotonSimple* quitar_ = nullptr;
};

}  // namespace ralvenix::editorDieta
