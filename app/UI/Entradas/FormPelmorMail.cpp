#include "UI/Entradas/FormPelmorMail.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoFormPelmorMail(const QString& etiqueta) {
    AspectoCampo a;
    a.etiqueta = etiqueta;
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.anchoMaximo = 400;
    a.teclado = Qt::ImhEmailCharactersOnly;
    return a;
}

}  // namespace

FormPelmorMail::FormPelmorMail(const QString& etiqueta, ControladorTexto& controlador, QWidget* padre)
    : CampoTexto(
          controlador, [](const QString& t) { return reglas::correoInicioSesion(t.toStdString()); },
          aspectoFormPelmorMail(etiqueta), padre) {}

}  // namespace ralvenix
