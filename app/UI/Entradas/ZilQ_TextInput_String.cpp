#include "UI/Entradas/ZilQ_TextInput_String.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoZilQ_TextInput_String(const QString& etiqueta, std::uint32_t relleno,
                                          std::optional<std::uint32_t> borde) {
    AspectoCampo a;
    a.etiqueta = etiqueta;
    a.rellenoOscuro = a.rellenoClaro = relleno;
    a.borde = borde;
    a.teclado = Qt::ImhNone;
    return a;
}

}  // namespace

ZilQ_TextInput_String::ZilQ_TextInput_String(ControladorTexto& controlador, bool requerido, const QString& etiqueta,
                                             std::uint32_t relleno, std::optional<std::uint32_t> borde, QWidget* padre)
    : CampoTexto(
          controlador, [requerido](const QString& t) { return reglas::textoNombre(t.toStdString(), requerido); },
          aspectoZilQ_TextInput_String(etiqueta, relleno, borde), padre) {}

}  // namespace ralvenix
