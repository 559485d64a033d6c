#pragma once
// What the cloud mirror needs of the local database: the signed-in user's cloud id, the
// mirrored records of each kind, and one atomic write of a batch of stores and removals.
// Writes through this port never push to the cloud (the mirror's own changes must not
// echo back). The local store implements it; tests use an in-memory one.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

// Selects the kind in the overloads below.
template <class R>
struct Clase {};

// Stores (a record with id kIdAutomatico gets a new local id; otherwise it replaces the
// record of that id) and removals by local id, for one kind.
template <class R>
struct CambiosLocales {
    std::vector<R> guardar;
    std::vector<std::int64_t> eliminar;
    bool empty() const { return guardar.empty() && eliminar.empty(); }
};

// One batch over every mirrored kind, written all or nothing.
struct LoteLocal {
    std::tuple<CambiosLocales<ModeloDieta>, CambiosLocales<Productor>, CambiosLocales<ModeloAlimentoBase>,
               CambiosLocales<SeparadorDeParticulas3>, CambiosLocales<SeparadorDeParticulas4>, CambiosLocales<Rumia>,
               CambiosLocales<ScoreHeces>, CambiosLocales<AnalisisDeDigestion>, CambiosLocales<CondicionCorporal>>
        cambios;

    template <class R>
    CambiosLocales<R>& de() {
        return std::get<CambiosLocales<R>>(cambios);
    }
    template <class R>
    const CambiosLocales<R>& de() const {
        return std::get<CambiosLocales<R>>(cambios);
    }
    bool empty() const {
        return std::apply([](const auto&... c) { return (c.empty() && ...); }, cambios);
    }
};

class AlmacenLocalEspejo {
public:
    virtual ~AlmacenLocalEspejo() = default;

    // The `idFirebase` of the stored session record; nothing without one.
    virtual QCoro::Task<std::optional<std::string>> uidUsuario() = 0;

    // Every local record of the kind, in ascending local id. For feeds: only those the
    // user created (`creacionUsuario` true), soft-deleted ones included.
    virtual QCoro::Task<std::vector<ModeloDieta>> listar(Clase<ModeloDieta>) = 0;
    virtual QCoro::Task<std::vector<Productor>> listar(Clase<Productor>) = 0;
    virtual QCoro::Task<std::vector<ModeloAlimentoBase>> listar(Clase<ModeloAlimentoBase>) = 0;
    virtual QCoro::Task<std::vector<SeparadorDeParticulas3>> listar(Clase<SeparadorDeParticulas3>) = 0;
    virtual QCoro::Task<std::vector<SeparadorDeParticulas4>> listar(Clase<SeparadorDeParticulas4>) = 0;
    virtual QCoro::Task<std::vector<Rumia>> listar(Clase<Rumia>) = 0;
    virtual QCoro::Task<std::vector<ScoreHeces>> listar(Clase<ScoreHeces>) = 0;
    virtual QCoro::Task<std::vector<AnalisisDeDigestion>> listar(Clase<AnalisisDeDigestion>) = 0;
    virtual QCoro::Task<std::vector<CondicionCorporal>> listar(Clase<CondicionCorporal>) = 0;

    // Writes the whole batch in one transaction; raises and writes nothing on failure.
    virtual QCoro::Task<> escribir(LoteLocal lote) = 0;
};

}  // namespace ralvenix
