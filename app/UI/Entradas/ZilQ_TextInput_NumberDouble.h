#pragma once
// A required decimal-number field with the hint "Ingresa el número aquí...".

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class ZilQ_TextInput_NumberDouble : public CampoTexto {
public:
    ZilQ_TextInput_NumberDouble(ControladorTexto& controlador, QWidget* padre = nullptr);
};

}  // namespace ralvenix
