#pragma once
// The cloud mirror's local side on the real local database. Its writes go straight into
// the collections, never through the store service's saves, so nothing it stores is
// pushed back to the cloud.
//
// Threads: called on the UI thread; the database does the reading and the queued writing
// on its own connections, and every operation resumes on the UI thread. The opening it
// works on must outlive it.

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/sincronizacion/PuertoAlmacenEspejo.h"

namespace ralvenix {

class AlmacenEspejoLocal : public PuertoAlmacenEspejo {
public:
    // Works on the database that `apertura` opens; the store service opens it (start-up,
    // or any IsarService constructed on it) before the mirror first needs it.
    explicit AlmacenEspejoLocal(AperturaCompartida& apertura = AperturaCompartida::delProceso());

    QCoro::Task<std::optional<std::string>> uidUsuario() override;

    QCoro::Task<RegistrosEspejados> listarTipo(std::size_t posicion,
                                               std::optional<std::vector<std::string>> uids) override;

    QCoro::Task<std::vector<VersionEnNube>> versionesEnNube(std::string tipo,
                                                             std::optional<std::vector<std::string>> ids) override;

    QCoro::Task<std::vector<ModeloAlimentoBase>> alimentos(std::vector<std::string> uids) override;

    // One write transaction: the kept cloud versions removed and stored, then per kind, the removals, then the stores. A store with the
    // automatic local id whose non-empty uid is already stored (a screen saved it, or
    // another snapshot did, after the mirror read the collection) is settled as the
    // listeners settle it: it replaces the stored record, keeping its local id, only when
    // the stored one is strictly older; otherwise the stored record stays. A store under
    // a local id whose uid another record holds is refused: nothing of the batch is written.
    QCoro::Task<> escribir(LoteLocal lote) override;

private:
    AperturaCompartida* apertura_;
};

}  // namespace ralvenix
