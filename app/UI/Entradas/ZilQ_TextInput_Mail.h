#pragma once
// An optional e-mail field: an empty text is accepted, any other must be an address.

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class ZilQ_TextInput_Mail : public CampoTexto {
public:
    ZilQ_TextInput_Mail(ControladorTexto& controlador, QWidget* padre = nullptr);
};

}  // namespace ralvenix
