#pragma once
// "¿Estas seguro de eliminar este alimento?" with "No" (closes) and "Si", which runs the
// deletion and closes the dialog only once it has finished.

#include <functional>

#include <qcoro/qcorotask.h>

#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix::editorDieta {

class DialogoEliminarAlimento : public DialogoEnVentana {
public:
    explicit DialogoEliminarAlimento(std::function<QCoro::Task<>()> eliminar);
    QAbstractButton* botonSi() const { return si_; }

protected:
    void aplicarTema(bool oscuro) override;

private:
    QCoro::Task<> confirmar();

    std::function<QCoro::Task<>()> eliminar_;
    QAbstractButton* si_;
    QWidget* titulo_;
    bool trabajando_ = false;
};

}  // namespace ralvenix::editorDieta
