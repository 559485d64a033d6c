#pragma once
// Pick a day: a month calendar between the first and last selectable days, opened on a
// given day; "Aceptar" answers the selected QDate, "Cancelar", Escape and a tap outside
// answer nothing.

#include <QDate>

#include "UI/Dialogos/DialogoFormulario.h"

class QCalendarWidget;

namespace ralvenix {

class DialogoFecha : public DialogoFormulario {
public:
    DialogoFecha(QDate inicial, QDate primera, QDate ultima);
    QCalendarWidget* calendario() const { return calendario_; }

protected:
    void alAceptar() override;

private:
    QCalendarWidget* calendario_;
};

}  // namespace ralvenix
