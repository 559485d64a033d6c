#pragma once
// The catalogue pages' "Actualizar Alimentos" / "Actualizar Requerimientos": the shared
// entries of one kind changed in the cloud since the session record's date for it (1
// January 2000 UTC without one), read within the network time of the settings and applied
// to the local store. A read that fails, times out or brings a document that cannot be read
// applies nothing and leaves the dates: the result says why instead of reporting success.
// UI thread; the local store and cloud of the screens' ports.

#include <qcoro/qcorotask.h>

#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/ModeloRespuestaProceso.h"

class QWidget;

namespace ralvenix::catalogos {

enum class CatalogoCompartido { alimentos, requerimientos };

QCoro::Task<ModeloRespuestaProceso> descargarCambiosCatalogo(CatalogoCompartido cual);

// Applies downloaded changes to the local store (or through the ports' replacement, which
// tests inject): IsarService::actualizarAlimentosYReq.
QCoro::Task<ModeloRespuestaProceso> aplicarCambiosCatalogo(std::vector<ModeloAlimentoBase> alimentos,
                                                           std::vector<ModeloRequerimiento> requerimientos);

// The bar for the result, in the window of `contexto`: green "Datos actualizados
// correctamente", or red "Error al actualizar datos: " and the result's message.
void avisarResultadoDescarga(QWidget* contexto, const ModeloRespuestaProceso& resultado);

}  // namespace ralvenix::catalogos
