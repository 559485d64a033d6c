#pragma once
// "Requerimiento": the local requirement sets of one livestock type, read when the dialog
// opens (a progress text meanwhile), one tile per set, its whole name on one or more lines
// in the theme's colours; a click answers that set. A failed read shows "No se pudieron
// cargar los requerimientos.". A click outside answers nothing.

#include <QPointer>
#include <functional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "UI/Dialogos/DialogoMosaicos.h"

class QLabel;

namespace ralvenix::editorDieta {

class DialogoEtapaDieta : public DialogoMosaicos {
public:
    using Consulta = std::function<QCoro::Task<std::vector<ModeloRequerimiento>>()>;
    explicit DialogoEtapaDieta(Consulta consulta);

    // Completes when the list (or the failure) is shown.
    QCoro::Task<> cargar();
    QString aviso() const;
    std::vector<QAbstractButton*> botones() const { return botones_; }

protected:
    void aplicarTema(bool oscuro) override;

private:
    Consulta consulta_;
    QLabel* titulo_;
    QLabel* aviso_;
    std::vector<ModeloRequerimiento> requerimientos_;
    std::vector<QAbstractButton*> botones_;
};

}  // namespace ralvenix::editorDieta
