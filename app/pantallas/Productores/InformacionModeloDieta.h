#pragma once
// A diet's summary, opened from its menu: reads the diet's feeds and its requirement set
// from the local store, then, when `menu` is still open, shows over it a dialog 420 wide
// titled with the diet's name: the description (when not blank), "Etapa: " with the set's
// name or "No disponible", the live weight, the number of animals, and one row per line
// with its feed's name ("Alimento eliminado", named when known, for a deleted one;
// "Ingrediente no disponible" when nothing of it is here) and its kg as fed and dry matter.
// "Cerrar" closes it. A failed read says so in a red bar. UI thread only.

#include <QPointer>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloDieta.h"
#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

QCoro::Task<> informacionModeloDieta(QWidget* contexto, ModeloDieta dieta, QPointer<DialogoEnVentana> menu = {});

}  // namespace ralvenix
