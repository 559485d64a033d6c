#pragma once
// The super administrator's publication of a requirement set to the shared catalogue
// (`databaseRequerimientos/{uid}`), then to the local store. Whether the caller may write
// there is the backend's access rules' business: a refused write raises like any other.
//
//   prepararPublicacionRequerimiento(db, copia);        // uid and date, before the wait
//   auto publicado = co_await publicarRequerimiento(db, copia, almacenar);

#include <functional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/ModeloRespuestaProceso.h"
#include "documentosNube/BaseDatosNube.h"

namespace ralvenix {

// Stores shared catalogue entries locally (IsarService::actualizarAlimentosYReq).
using AlmacenCatalogoLocal = std::function<QCoro::Task<ModeloRespuestaProceso>(std::vector<ModeloAlimentoBase>,
                                                                               std::vector<ModeloRequerimiento>)>;

// Gives the set its document: its own uid when not blank, else a new automatic id; and
// the current time (UTC) as its update date.
void prepararPublicacionRequerimiento(const plugins::BaseDatosNube& db, ModeloRequerimiento& requerimiento);

// Writes the set's map to its document with merge (keys the map lacks keep their values),
// "fechaActualizacion" as the server's time; reads the document back for that time; then
// stores the set locally. Gives the set with the server's date. Raises the cloud's error,
// or std::runtime_error with the store's text when the local store does not accept it.
QCoro::Task<ModeloRequerimiento> publicarRequerimiento(plugins::BaseDatosNube db, ModeloRequerimiento requerimiento,
                                                       AlmacenCatalogoLocal almacenar);

inline constexpr const char* kColeccionRequerimientosCompartidos = "databaseRequerimientos";

}  // namespace ralvenix
