#pragma once
// `_DiagnosticoSolverInviable`: the card the message layer shows for an infeasible
// optimisation, built once from the pending text (DiagnosticoSolver reads it): the
// introduction, the feeds no line supplies, the blocking restrictions (each alone unlocks
// the diet) or, when there are none, the sentence that no single change does with the hard
// bounds that take part, the note that blocking ones are alternatives, the advice on
// flexible bounds with the four penalty levels, the service's suggestion and the
// restrictions the optimiser did not apply with their reason. A "Y n más." line opens the
// items it counts. Every text from the service is shown as plain text.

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
    QWidget* listaPlegable(const std::vector<ElementoBloqueo>& elementos, const std::vector<std::string>& plegados,
                           const QColor& color);
    QWidget* caja(const QString& titulo, const QString& icono, const QColor& color, QWidget* contenido);

    ModeloDiagnostico modelo_;
    QStringList titulos_;
    bool oscuro_;
};

}  // namespace ralvenix::editorDieta
