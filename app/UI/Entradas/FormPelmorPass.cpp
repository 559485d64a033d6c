#include "UI/Entradas/FormPelmorPass.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
namespace {

AspectoCampo aspectoFormPelmorPass(const QString& etiqueta) {
    AspectoCampo a;
    a.etiqueta = etiqueta;
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.anchoMaximo = 400;
    a.oculto = true;
    return a;
}

}  // namespace

FormPelmorPass::FormPelmorPass(const QString& etiqueta, ControladorTexto& controlador, QWidget* padre)
    : CampoTexto(
          controlador, [](const QString& t) { return reglas::contrasenaInicioSesion(t.toStdString()); },
          aspectoFormPelmorPass(etiqueta), padre) {}

}  // namespace ralvenix
