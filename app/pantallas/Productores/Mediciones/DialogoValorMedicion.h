#pragma once
// The one-field edit dialogs of the sieve screens ("Editar Corral", "Editar Malla Alta",
// …): the title, a form with the field on a copy of the shown value, "Cancelar" (red) and
// "Aceptar". "Aceptar" runs the field's check, then hands the trimmed text to `aplicar`;
// the dialog stays open until `aplicar` completes and closes only when it answers true
// (a store that failed keeps it open with its text). A second "Aceptar" while one runs is
// ignored. UI thread only.

#include <functional>

#include <qcoro/qcorotask.h>

#include "UI/Dialogos/DialogoFormulario.h"
#include "UI/Entradas/ControladorTexto.h"

namespace ralvenix {

class DialogoValorMedicion : public DialogoFormulario {
public:
    using FabricaCampo = std::function<CampoTexto*(ControladorTexto& controlador)>;
    using Aplicar = std::function<QCoro::Task<bool>(QString texto)>;

    DialogoValorMedicion(const QString& titulo, const QString& texto, FabricaCampo campo, Aplicar aplicar);

    ControladorTexto& controlador() { return controlador_; }

protected:
    void alAceptar() override;

private:
    QCoro::Task<> aplicarYCerrar(QString texto);

    ControladorTexto controlador_;
    Aplicar aplicar_;
    bool aplicando_ = false;
};

}  // namespace ralvenix
