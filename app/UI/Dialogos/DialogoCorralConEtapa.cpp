/*
 * Builds the form from top to bottom, as each call appends to the column. The name lives in the
 * caller's controller and the stage in selectedItem_; alAceptar() joins them.
 */
#include "UI/Dialogos/DialogoCorralConEtapa.h"

#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Dialogos/RespuestaCorral.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"

namespace ralvenix {

// The controller is kept by reference and must outlive the dialog. With fewer than two stages,
// value(1) gives an empty string.
DialogoCorralConEtapa::DialogoCorralConEtapa(const QString& titulo, const QString& etiqueta, const QString& nota,
                                             bool requerido, ControladorTexto& controlador, const QStringList& etapas)
    : DialogoFormulario(titulo, 200), controlador_(controlador), selectedItem_(etapas.value(1)) {
    agregarNota(nota);
    agregarLineaEtiqueta(etiqueta, requerido);
    agregarCampo(
        new ZilQ_TextInput_String(controlador, requerido, QStringLiteral("Ingresa el nombre aquí..."), 0xFFB6B7B8));
    agregarLineaEtiqueta(QStringLiteral("Tipo"), true);
    auto* etapa = new ZilQ_DropdownButton(etapas, {}, this);
    etapa->setCurrentText(selectedItem_);
    // activated follows a user's choice, not the setCurrentText() above.
    connect(etapa, &QComboBox::activated, this, [this, etapa](int i) { selectedItem_ = etapa->itemText(i); });
    agregarWidget(etapa);
    agregarAccionesEstandar();
}

void DialogoCorralConEtapa::alAceptar() {
    // Written back first, so the answer below carries the trimmed name.
    controlador_.fijarTexto(controlador_.texto().trimmed());
    cerrarCon(RespuestaCorral{{"string", controlador_.texto().toStdString()}, {"tipo", selectedItem_.toStdString()}});
}

}  // namespace ralvenix
