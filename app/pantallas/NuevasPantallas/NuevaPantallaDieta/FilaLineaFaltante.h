#pragma once
// A diet line whose feed is not here: it stays in the diet and in what is stored, out of
// the calculation. When the feed was deleted (here or on another machine) the row says so,
// shows the line's kg as stored and offers "Quitar de la dieta"; when no deletion was heard
// the feed is on its way from another machine (diets and feeds arrive apart), the row says
// that it waits for it and offers nothing: the line joins the calculation when it arrives.

#include <functional>

#include "UI/Botones/BotonSimple.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

class QLabel;

namespace ralvenix::editorDieta {

class FilaLineaFaltante : public TarjetaPintada {
public:
    // `kgBH`: the line's amount as fed. A deleted feed's row, with its removal.
    FilaLineaFaltante(double kgBH, bool oscuro, std::function<void()> quitar, QWidget* padre = nullptr);
    // The row of a line whose feed has not arrived yet.
    FilaLineaFaltante(double kgBH, bool oscuro, QWidget* padre = nullptr);

    QString titulo() const;
    QString detalle() const;
    // None on a waiting line's row.
    BotonSimple* botonQuitar() const { return quitar_; }

private:
    void construir(const QString& icono, const QColor& color, const QString& titulo, const QString& detalle,
                   bool oscuro);
    QLabel* titulo_ = nullptr;
    QLabel* detalle_ = nullptr;
    BotonSimple* quitar_ = nullptr;
};

}  // namespace ralvenix::editorDieta
