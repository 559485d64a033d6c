#pragma once
// "Editar Valor" with one whole-number field, focused on opening. Answers nothing: the
// caller reads its controller after it closes (see DialogoUnValor).

#include "UI/Dialogos/DialogoUnValor.h"

namespace ralvenix {

class ZilQ_Dialog_1Int : public DialogoUnValor {
public:
    ZilQ_Dialog_1Int(const QString& titulo, const QString& etiqueta, bool requerido, ControladorTexto& controlador);
};

}  // namespace ralvenix
