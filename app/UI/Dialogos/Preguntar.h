#pragma once
// A yes-or-no question over `contexto` (ZilQ_Dialog_AceptCancel): true for "Aceptar",
// false for "Cancelar" or any other way of closing it. A destructive "Aceptar" leaves the
// focus and Enter to "Cancelar".

#include <QString>

#include <qcoro/qcorotask.h>

#include "UI/Dialogos/DialogoEnVentana.h"

class QWidget;

namespace ralvenix {

QCoro::Task<bool> preguntar(QWidget* contexto, const QString& titulo, const QString& texto,
                            EfectoPrincipal efecto = EfectoPrincipal::reversible);

}  // namespace ralvenix
