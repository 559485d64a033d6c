#pragma once
// The e-mail field of the sign-in form: outlined, at most 400 wide, a floating label.

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class FormPelmorMail : public CampoTexto {
public:
    FormPelmorMail(const QString& etiqueta, ControladorTexto& controlador, QWidget* padre = nullptr);
};

}  // namespace ralvenix
