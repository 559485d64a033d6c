#pragma once
// The password field of the sign-in form: outlined, at most 400 wide, a floating label, hidden text with an eye button.

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class FormPelmorPass : public CampoTexto {
public:
    FormPelmorPass(const QString& etiqueta, ControladorTexto& controlador, QWidget* padre = nullptr);
};

}  // namespace ralvenix
