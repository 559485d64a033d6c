#pragma once
// The cloud mirror's local side on the real local database. Its writes go straight into
// the collections, never through the store service's saves, so nothing it stores is
// pushed back to the cloud.

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/sincronizacion/AlmacenLocalEspejo.h"

namespace ralvenix {

class AlmacenEspejoLocal : public AlmacenLocalEspejo {
public:
    // Works on the database that `apertura` opens; the store service opens it (start-up,
    // or any IsarService constructed on it) before the mirror first needs it.
    explicit AlmacenEspejoLocal(AperturaCompartida& apertura = AperturaCompartida::delProceso());

    QCoro::Task<std::optional<std::string>> uidUsuario() override;

    QCoro::Task<std::vector<ModeloDieta>> listar(Clase<ModeloDieta>) override;
    QCoro::Task<std::vector<Productor>> listar(Clase<Productor>) override;
    QCoro::Task<std::vector<ModeloAlimentoBase>> listar(Clase<ModeloAlimentoBase>) override;
    QCoro::Task<std::vector<SeparadorDeParticulas3>> listar(Clase<SeparadorDeParticulas3>) override;
    QCoro::Task<std::vector<SeparadorDeParticulas4>> listar(Clase<SeparadorDeParticulas4>) override;
    QCoro::Task<std::vector<Rumia>> listar(Clase<Rumia>) override;
    QCoro::Task<std::vector<ScoreHeces>> listar(Clase<ScoreHeces>) override;
    QCoro::Task<std::vector<AnalisisDeDigestion>> listar(Clase<AnalisisDeDigestion>) override;
    QCoro::Task<std::vector<CondicionCorporal>> listar(Clase<CondicionCorporal>) override;

    // One write transaction: per kind, the removals, then the stores. A store with the
    // automatic local id whose non-empty uid is already stored (a screen saved it, or
    // another snapshot did, after the mirror read the collection) is settled as the
    // listeners settle it: it replaces the stored record, keeping its local id, only when
    // the stored one is strictly older; otherwise the stored record stays. A store under
    // a local id whose uid another record holds is refused: nothing of the batch is written.
    QCoro::Task<> escribir(LoteLocal lote) override;

private:
    template <class R>
    QCoro::Task<std::vector<R>> listarTodos(plugins::ConsultaLocal consulta = {});

    AperturaCompartida* apertura_;
};

}  // namespace ralvenix
