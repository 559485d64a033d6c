/*
 * Puts a calendar in the form dialog's column and answers with its selection.
 */
#include "UI/Dialogos/DialogoFecha.h"

#include <QCalendarWidget>
#include <QLocale>

namespace ralvenix {

DialogoFecha::DialogoFecha(QDate inicial, QDate primera, QDate ultima) : DialogoFormulario(QString()) {
    calendario_ = new QCalendarWidget;
    calendario_->setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    calendario_->setDateRange(primera, ultima);
    // A day outside the range moves to its nearer end.
    calendario_->setSelectedDate(inicial);
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario_->setGridVisible(false);
    agregarWidget(calendario_);
    agregarAccionesEstandar();
}

// The answer holds a QDate, so it must be awaited as abrirDialogo<QDate>.
void DialogoFecha::alAceptar() { cerrarCon(calendario_->selectedDate()); }

}  // namespace ralvenix
