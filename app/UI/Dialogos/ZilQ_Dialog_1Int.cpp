#include "UI/Dialogos/ZilQ_Dialog_1Int.h"

#include "UI/Entradas/ZilQ_TextInput_Int.h"

namespace ralvenix {

ZilQ_Dialog_1Int::ZilQ_Dialog_1Int(const QString& titulo, const QString& etiqueta, bool requerido,
                                   ControladorTexto& controlador)
    : DialogoUnValor(titulo, etiqueta, requerido, controlador, [requerido](ControladorTexto& copia) {
          return new ZilQ_TextInput_Int(copia, requerido, QStringLiteral("Ingresa el número aquí..."), true);
      }) {}

}  // namespace ralvenix
