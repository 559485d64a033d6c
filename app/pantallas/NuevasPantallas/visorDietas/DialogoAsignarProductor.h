#pragma once
// "Asignar productor": the local producers in stored order, each a row with a person icon,
// the name and the e-mail; a row closes the dialog with its position, "Cancelar" and a tap
// outside with none. UI thread only.

#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

class DialogoAsignarProductor : public DialogoEnVentana {
public:
    explicit DialogoAsignarProductor(const std::vector<Productor>& productores);
};

}  // namespace ralvenix
