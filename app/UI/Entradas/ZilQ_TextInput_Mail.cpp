#include "UI/Entradas/ZilQ_TextInput_Mail.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoZilQ_TextInput_Mail() {
    AspectoCampo a;
    a.etiqueta = QStringLiteral("Ingresa el correo aquí...");
    a.rellenoOscuro = 0xFF282D33;
    a.rellenoClaro = 0xFFB3B2B2;
    a.teclado = Qt::ImhEmailCharactersOnly;
    return a;
}

}  // namespace

ZilQ_TextInput_Mail::ZilQ_TextInput_Mail(ControladorTexto& controlador, QWidget* padre)
    : CampoTexto(
          controlador, [](const QString& t) { return reglas::correoOpcional(t.toStdString()); },
          aspectoZilQ_TextInput_Mail(), padre) {}

}  // namespace ralvenix
