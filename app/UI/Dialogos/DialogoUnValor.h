#pragma once
// The shared form of ZilQ_Dialog_1Int and ZilQ_Dialog_1Double: one number field on a copy
// of the caller's text. A valid "Aceptar" writes the trimmed text into the caller's
// controller and closes; "Cancelar", a tap outside and Escape close and leave the caller's
// controller as it was at opening (an editor that reads it afterwards stores nothing).

#include <functional>
#include <memory>

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

class DialogoUnValor : public DialogoFormulario {
public:
    using FabricaCampo = std::function<CampoTexto*(ControladorTexto& copia)>;

    DialogoUnValor(const QString& titulo, const QString& etiqueta, bool requerido, ControladorTexto& controlador,
                   FabricaCampo fabrica);

protected:
    void alAceptar() override;

private:
    ControladorTexto& controlador_;
    std::unique_ptr<ControladorTexto> copia_;
};

}  // namespace ralvenix
