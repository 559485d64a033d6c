#pragma once
// "Editar Valor" with one decimal field (the label says " (Opcional)"), focused on
// opening. Answers nothing: the caller reads its controller (see DialogoUnValor).

#include "UI/Dialogos/DialogoUnValor.h"

namespace ralvenix {

class ZilQ_Dialog_1Double : public DialogoUnValor {
public:
    ZilQ_Dialog_1Double(const QString& titulo, const QString& etiqueta, bool requerido, ControladorTexto& controlador);
};

}  // namespace ralvenix
