#pragma once
// "Añadir Corral" of the rumination screen: the note, a required name and a required whole
// number. A valid "Aceptar" trims both texts (in the controllers too) and answers
// {"string": name, "int": number text}; "Cancelar" answers nothing. The caller may refuse
// the number (`rechazo` answers true after telling the user why): the dialog then stays
// open with what was typed.

#include <functional>

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

class Zilq_Dialog_1String1Int : public DialogoFormulario {
public:
    using Rechazo = std::function<bool(const QString& numero)>;

    Zilq_Dialog_1String1Int(ControladorTexto& nombre, ControladorTexto& numero, Rechazo rechazo = {});

protected:
    void alAceptar() override;

private:
    ControladorTexto& nombre_;
    ControladorTexto& numero_;
    Rechazo rechazo_;
};

}  // namespace ralvenix
