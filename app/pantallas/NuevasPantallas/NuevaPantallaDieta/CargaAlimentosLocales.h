#pragma once
// Where the feed pickers get their feeds: the loader they are given (tests and benchmarks
// give their own), by default every local feed and concentrate not marked deleted.

#include <functional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix::editorDieta {

using CargaAlimentos = std::function<QCoro::Task<std::vector<ModeloAlimentoBase>>()>;

// `IsarService.cargarAlimentosBase` on the process's store.
QCoro::Task<std::vector<ModeloAlimentoBase>> alimentosLocales();

// The loader's feeds; a failed load gives none.
QCoro::Task<std::vector<ModeloAlimentoBase>> cargarOVacio(CargaAlimentos carga);

}  // namespace ralvenix::editorDieta
