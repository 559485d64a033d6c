#pragma once
// "Asignar productor": the kit's message dialog with the local producers in stored order,
// each a row with a person icon, the name and the e-mail, in a list 420 wide; a row closes
// the dialog with its position, "Cancelar" and a tap outside with none. UI thread only.

#include <vector>

#include "UI/Dialogos/DialogoMensaje.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

class DialogoAsignarProductor : public DialogoMensaje {
public:
    explicit DialogoAsignarProductor(const std::vector<Productor>& productores);
};

}  // namespace ralvenix
