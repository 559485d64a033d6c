#pragma once
// "Número de vacas" and "Número de servidas", both required whole numbers, on the caller's
// controllers. Answers true on a valid "Aceptar" (texts as typed), false on "Cancelar",
// nothing on a tap outside.

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

class ZilQ_Dialog_2Int : public DialogoFormulario {
public:
    ZilQ_Dialog_2Int(ControladorTexto& vacas, ControladorTexto& servidas);

protected:
    void alAceptar() override { cerrarCon(true); }
    void alCancelar() override { cerrarCon(false); }
};

}  // namespace ralvenix
