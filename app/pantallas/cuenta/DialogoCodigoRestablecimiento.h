#pragma once
// The embedded backend's stand-in for a reset page: the code of the reset e-mail and the
// new password twice (the sign-up rules). A valid "Aceptar" answers both (the code trimmed).

#include <utility>

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

struct CodigoYContrasena {
    std::string codigo;
    std::string contrasena;
};

class DialogoCodigoRestablecimiento : public DialogoFormulario {
public:
    DialogoCodigoRestablecimiento();

protected:
    void alAceptar() override;

private:
    ControladorTexto codigo_, nueva_, repetida_;
};

}  // namespace ralvenix
