#pragma once
// The shared catalogue as the full download reads it from the cloud. Kept apart from the
// cloud headers so the local store can use it beside its own.

#include <chrono>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"

namespace ralvenix {

struct CatalogoDescargado {
    std::vector<ModeloAlimentoBase> alimentos;        // withdrawn ones included
    std::vector<ModeloRequerimiento> requerimientos;  // withdrawn ones included
};

// Both whole collections of the default cloud database, read at the same time, each within
// `limite`; raises on a failed read or a time-out (ErrorNube "deadline-exceeded"). A
// document that cannot be read is left out, its path on the console.
QCoro::Task<CatalogoDescargado> descargarCatalogoCompleto(std::chrono::milliseconds limite);

}  // namespace ralvenix
