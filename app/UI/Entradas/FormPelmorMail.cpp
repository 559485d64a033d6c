/*
 * Pairs the sign-in e-mail rule with the shared outlined field and asks on-screen keyboards for an
 * e-mail layout.
 */
#include "UI/Entradas/FormPelmorMail.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {

FormPelmorMail::FormPelmorMail(const QString& etiqueta, ControladorTexto& controlador, QWidget* padre)
    : CampoTexto(
          controlador, [](const QString& t) { return reglas::correoInicioSesion(t.toStdString()); },
          aspectoContornoInicioSesion(etiqueta, false, Qt::ImhEmailCharactersOnly), padre) {}

}  // namespace ralvenix
