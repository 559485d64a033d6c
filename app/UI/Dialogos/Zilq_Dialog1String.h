#pragma once
// Asks for a name: an optional title and information text (each 200 wide), "Nombre
// (Requerido)" over a required text field. "Aceptar" hands the trimmed name to the answer
// callback and stays open (the callback closes it with cerrarDialogoSuperior); "Cancelar"
// closes with no value. With `content`, the field starts with that text.

#include <functional>
#include <optional>

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

class Zilq_Dialog1String : public DialogoFormulario {
public:
    Zilq_Dialog1String(std::function<void(const QString&)> alResponder, const QString& title = {},
                       const QString& infoConten = {}, std::optional<QString> content = std::nullopt);

protected:
    void alAceptar() override;

private:
    std::function<void(const QString&)> alResponder_;
    ControladorTexto controlador_;
};

}  // namespace ralvenix
