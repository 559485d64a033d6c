#include "pantallas/cuenta/DialogoCodigoRestablecimiento.h"

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix {
DialogoCodigoRestablecimiento::DialogoCodigoRestablecimiento()
    : DialogoFormulario(QStringLiteral("Restablecer contraseña"), 320) {
    agregarNota(QStringLiteral("Escribe el código que te enviamos por correo y tu nueva contraseña."));
    agregarLineaEtiqueta(QStringLiteral("Código"), true);
    agregarCampo(new CampoTexto(
        codigo_, [](const QString& t) { return reglas::textoNombre(t.trimmed().toStdString(), true); },
        aspectoRellenoCuenta(QStringLiteral("Código del correo..."), false)));
    agregarLineaEtiqueta(QStringLiteral("Nueva contraseña"), true);
    agregarCampo(new CampoTexto(
        nueva_,
        [this](const QString& t) { return reglas::contrasenaNueva(t.toStdString(), repetida_.texto().toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Ingresa tu contraseña aquí...."), true)));
    agregarCampo(new CampoTexto(
        repetida_,
        [this](const QString& t) { return reglas::contrasenaNueva(t.toStdString(), nueva_.texto().toStdString()); },
        aspectoRellenoCuenta(QStringLiteral("Repite tu contraseña..."), true)));
    agregarAccionesEstandar();
}

void DialogoCodigoRestablecimiento::alAceptar() {
    cerrarCon(CodigoYContrasena{codigo_.texto().trimmed().toStdString(), nueva_.texto().toStdString()});
}

}  // namespace ralvenix
