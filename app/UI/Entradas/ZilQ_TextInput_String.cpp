#include "UI/Entradas/ZilQ_TextInput_String.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {

ZilQ_TextInput_String::ZilQ_TextInput_String(ControladorTexto& controlador, bool requerido, const QString& etiqueta,
                                             std::uint32_t relleno, std::optional<std::uint32_t> borde, QWidget* padre)
    : CampoTexto(
          controlador, [requerido](const QString& t) { return reglas::textoNombre(t.toStdString(), requerido); },
          aspectoRellenoEditor(etiqueta, relleno, borde, Qt::ImhNone), padre) {}

}  // namespace ralvenix
