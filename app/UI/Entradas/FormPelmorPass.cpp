/*
 * Pairs the sign-in password rule with the shared outlined field; passing true is what masks the
 * text at first.
 */
#include "UI/Entradas/FormPelmorPass.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {

FormPelmorPass::FormPelmorPass(const QString& etiqueta, ControladorTexto& controlador, QWidget* padre)
    : CampoTexto(
          controlador, [](const QString& t) { return reglas::contrasenaInicioSesion(t.toStdString()); },
          aspectoContornoInicioSesion(etiqueta, true), padre) {}

}  // namespace ralvenix
