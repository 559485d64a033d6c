#pragma once
// Reads of the shared catalogue in the cloud: the entries changed after a date, and the
// whole of both collections for the full download. Every entry's uid is its document id.

#include <chrono>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "base/FechaHora.h"
#include "servicios/api/CatalogoDescargado.h"
#include "documentosNube/BaseDatosNube.h"

namespace ralvenix {

class ApiFirestore {
public:
    ApiFirestore();  // bound to the default cloud database
    explicit ApiFirestore(plugins::BaseDatosNube db) : db_(std::move(db)) {}

    // Entries whose fechaActualizacion is after `desde`, oldest first. Any failure prints
    // its console line and gives an empty list.
    QCoro::Task<std::vector<ModeloAlimentoBase>> cargarAlimentosBase(FechaHora desde) const;
    QCoro::Task<std::vector<ModeloRequerimiento>> cargarRequerimientos(FechaHora desde) const;

    // The same entries for a user who asked for them: raises on a failed read, a read not
    // done within `limite` (ErrorNube "deadline-exceeded") or a document that cannot be read,
    // so that nothing is applied and the failure can be shown.
    QCoro::Task<std::vector<ModeloAlimentoBase>> cambiosAlimentos(FechaHora desde, std::chrono::milliseconds limite) const;
    QCoro::Task<std::vector<ModeloRequerimiento>> cambiosRequerimientos(FechaHora desde,
                                                                        std::chrono::milliseconds limite) const;

    // The shared feeds withdrawn (marked eliminado), whenever that was: what the download
    // compares with the marks held here. A document that cannot be read is left out with a
    // console line. Raises on a failed read or a time-out.
    QCoro::Task<std::vector<ModeloAlimentoBase>> alimentosRetirados(std::chrono::milliseconds limite) const;
    // The shared feeds of those ids that the catalogue holds (split past what one query
    // takes), each within `limite`; an id it does not hold gives nothing. Raises as above.
    QCoro::Task<std::vector<ModeloAlimentoBase>> alimentosPorId(std::vector<std::string> uids,
                                                                std::chrono::milliseconds limite) const;

    // Both whole collections, read at the same time, each within `limite`; raises on a
    // failed read, a document that cannot be read or a time-out.
    QCoro::Task<CatalogoDescargado> descargarCatalogo(std::chrono::milliseconds limite) const;

    static constexpr std::chrono::milliseconds kLimiteDescarga{15000};
    // The shared catalogue's feeds in the cloud, one document per feed uid.
    static constexpr const char* kColeccionAlimentos = "databaseAlimentos";
    // The most ids one "in" filter takes on every cloud backend the program speaks to.
    static constexpr std::size_t kIdsPorConsulta = 10;

private:
    plugins::BaseDatosNube db_;
};

}  // namespace ralvenix
