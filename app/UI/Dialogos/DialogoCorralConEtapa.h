#pragma once
// The add-pen dialog with a stage: the note, a required name and a drop-down of stages
// that starts on the second stage. A valid "Aceptar" trims the name (in the controller
// too) and answers {"string": name, "tipo": stage}; "Cancelar" answers nothing. The
// body-condition and faecal-score dialogs differ only in their note and stages.

#include <QStringList>

#include "UI/Dialogos/DialogoFormulario.h"

namespace ralvenix {

class ZilQ_DropdownButton;

class DialogoCorralConEtapa : public DialogoFormulario {
public:
    DialogoCorralConEtapa(const QString& titulo, const QString& etiqueta, const QString& nota, bool requerido,
                          ControladorTexto& controlador, const QStringList& etapas);

    const QString& selectedItem() const { return selectedItem_; }

protected:
    void alAceptar() override;

private:
    ControladorTexto& controlador_;
    QString selectedItem_;
};

}  // namespace ralvenix
