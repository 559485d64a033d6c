#pragma once
// A whole-number field (digits only, a signed 64-bit value, at most 39 characters).

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class ZilQ_TextInput_Int : public CampoTexto {
public:
    ZilQ_TextInput_Int(ControladorTexto& controlador, bool requerido, const QString& etiqueta, bool autoenfoque,
                       QWidget* padre = nullptr);
};

}  // namespace ralvenix
