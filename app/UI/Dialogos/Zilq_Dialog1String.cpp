/*
 * Builds a one-field form around a controller that the dialog owns, and answers through a callback
 * rather than by closing with a result. An absent initial text becomes an empty field.
 */
#include "UI/Dialogos/Zilq_Dialog1String.h"

#include "UI/Entradas/ZilQ_TextInput_String.h"

namespace ralvenix {

Zilq_Dialog1String::Zilq_Dialog1String(std::function<void(const QString&)> alResponder, const QString& title,
                                       const QString& infoConten, std::optional<QString> content)
    : DialogoFormulario(title, 200), alResponder_(std::move(alResponder)), controlador_(content.value_or(QString())) {
    if (!infoConten.isEmpty()) agregarNota(infoConten);
    agregarLineaEtiqueta(QStringLiteral("Nombre"), true);
    agregarCampo(
        new ZilQ_TextInput_String(controlador_, true, QStringLiteral("Ingresa el nombre aquí..."), 0xFFB6B7B8));
    agregarAccionesEstandar();
}

void Zilq_Dialog1String::alAceptar() {
    // Only the copy handed out is trimmed: "  Norte " is answered as "Norte" while the field keeps
    // its spaces.
    const QString nombre = controlador_.texto().trimmed();
    if (alResponder_) alResponder_(nombre);
}

}  // namespace ralvenix
