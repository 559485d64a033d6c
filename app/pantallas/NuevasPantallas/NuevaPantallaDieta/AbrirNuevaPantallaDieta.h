#pragma once
// How the producer hub and the classic editor's "Optimizar" open the diet editor: the
// diet's requirement set is read from the local store by `uidRequerimiento`, the
// calculation state is made (shared) over the local store with the process's optimisation
// service, and the editor is opened on top of `contexto`'s screen, owning that state.

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloDieta.h"

class QWidget;

namespace ralvenix {

class NuevaPantallaDieta;

// The opened editor; null when `contexto` went away while the set was being read.
QCoro::Task<NuevaPantallaDieta*> abrirNuevaPantallaDieta(QWidget* contexto, ModeloDieta dieta);

}  // namespace ralvenix
