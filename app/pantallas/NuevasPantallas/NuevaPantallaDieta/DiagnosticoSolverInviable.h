#pragma once
// `_DiagnosticoSolverInviable`: the card the message layer shows for an infeasible
// optimisation, built once from the pending text (DiagnosticoSolver reads it): the
// introduction, the feeds no line supplies, the blocking restrictions, the note that they
// are alternatives, the advice on flexible bounds with the four penalty levels, and the
// service's suggestion. Every text from the service is shown as plain text. No state.

#include <QString>
#include <QStringList>
#include <QWidget>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolver.h"

namespace ralvenix::editorDieta {

class DiagnosticoSolverInviable : public QWidget {
public:
    DiagnosticoSolverInviable(const QString& textoPendiente, bool oscuro, QWidget* padre = nullptr);

    const ModeloDiagnostico& modelo() const { return modelo_; }
    // The titles of the boxes shown, top to bottom.
    const QStringList& titulosCajas() const { return titulos_; }

private:
    QWidget* caja(const QString& titulo, const QString& icono, const QColor& color, QWidget* contenido);

    ModeloDiagnostico modelo_;
    QStringList titulos_;
    bool oscuro_;
};

}  // namespace ralvenix::editorDieta
