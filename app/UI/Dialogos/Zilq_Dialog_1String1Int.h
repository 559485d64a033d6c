#pragma once
// "Añadir Corral" of the rumination screen: the note, a required name and a required whole
// number. A valid "Aceptar" trims both texts (in the controllers too) and answers
// {"string": name, "int": number text}; "Cancelar" answers nothing.

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

class Zilq_Dialog_1String1Int : public DialogoFormulario {
public:
    Zilq_Dialog_1String1Int(ControladorTexto& nombre, ControladorTexto& numero);

protected:
    void alAceptar() override;

private:
    ControladorTexto& nombre_;
    ControladorTexto& numero_;
};

}  // namespace ralvenix
