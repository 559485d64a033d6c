#pragma once
// The port through which the cloud mirror reaches the local database: the signed-in
// user's cloud id, the mirrored records of each kind, and one atomic write of a batch of
// stores and removals. Writes through this port never push to the cloud (the mirror's
// own changes must not echo back). AlmacenEspejoLocal implements it on the local
// database; tests use an in-memory one. Called on the UI thread; implementations may do
// the work elsewhere and resume there.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/FechaHora.h"
#include "servicios/baseDeDatos/TiposEspejados.h"
#include "ModelosFirebase/VersionEnNube.h"

namespace ralvenix {

// Stores (a record with id kIdAutomatico gets a new local id; otherwise it replaces the
// record of that id) and removals by local id, for one kind.
// A store whose local id is in `siSigue` replaces the stored record only while that one is
// still stored with the change date named there, the one the mirror read: a local save
// that landed between the mirror's read and its write (a screen's next save while this
// machine's own push comes back from the cloud) stays, and its own push carries it on.
template <class R>
struct CambiosLocales {
    std::vector<R> guardar;
    std::vector<std::int64_t> eliminar;
    std::map<std::int64_t, FechaHora> siSigue;
    bool empty() const { return guardar.empty() && eliminar.empty(); }
    // Stores `r` (read with the local id and change date of `leido`) if that still holds.
    void guardarSiSigue(R r, const R& leido) {
        siSigue.insert_or_assign(leido.id, leido.fechaActualizacion);
        r.id = leido.id;
        guardar.push_back(std::move(r));
    }
    // Whether the store of local id `id` goes ahead, the record of that id being stored now
    // with the change date `guardada` (nothing: not stored any more).
    bool sigue(std::int64_t id, const std::optional<FechaHora>& guardada) const {
        const auto leida = siSigue.find(id);
        return leida == siSigue.end() || (guardada && guardada->mismoInstante(leida->second));
    }
};

// One batch over every mirrored kind, and the cloud versions kept beside the records,
// written all or nothing.
struct LoteLocal {
    TiposEspejados::Tupla<CambiosLocales> cambios;
    std::vector<VersionEnNube> versiones;        // each replaces the one kept under its uid
    std::vector<std::string> versionesQuitadas;  // by uid (VersionEnNube::claveDe)
    // When given, the account the batch belongs to: a store that works for another account
    // by then writes none of it.
    std::optional<std::string> cuenta;

    template <class R>
    CambiosLocales<R>& de() {
        return std::get<CambiosLocales<R>>(cambios);
    }
    template <class R>
    const CambiosLocales<R>& de() const {
        return std::get<CambiosLocales<R>>(cambios);
    }
    bool empty() const {
        return versiones.empty() && versionesQuitadas.empty() &&
               std::apply([](const auto&... c) { return (c.empty() && ...); }, cambios);
    }
};

// The records of one kind, whichever it is.
template <class R>
using RegistrosDe = std::vector<R>;
using RegistrosEspejados = TiposEspejados::Variante<RegistrosDe>;

class PuertoAlmacenEspejo {
public:
    virtual ~PuertoAlmacenEspejo() = default;

    // The `idFirebase` of the stored session record; nothing without one.
    virtual QCoro::Task<std::optional<std::string>> uidUsuario() = 0;

    // The local records of the kind at `posicion` in TiposEspejados, in ascending local
    // id: every one, or with `uids` those whose uid is among them (one read for the whole
    // list). For feeds: only those the user created (`creacionUsuario` true),
    // soft-deleted ones included.
    virtual QCoro::Task<RegistrosEspejados> listarTipo(std::size_t posicion,
                                                       std::optional<std::vector<std::string>> uids) = 0;

    // The cloud versions kept of the cloud kind `tipo`: every one, or with `ids` those of
    // these document ids (one read for the whole list).
    virtual QCoro::Task<std::vector<VersionEnNube>> versionesEnNube(std::string tipo,
                                                                     std::optional<std::vector<std::string>> ids) = 0;

    // The feeds held here with these uids, the user's own and the shared catalogue's alike
    // (one read for the whole list): what a concentrate's recipe is computed from.
    virtual QCoro::Task<std::vector<ModeloAlimentoBase>> alimentos(std::vector<std::string> uids) = 0;

    // Writes the whole batch in one transaction (nothing when the batch names an account the
    // store no longer works for); raises and writes nothing on failure.
    virtual QCoro::Task<> escribir(LoteLocal lote) = 0;

    template <class R>
    QCoro::Task<std::vector<R>> listar(Clase<R>, std::optional<std::vector<std::string>> uids = std::nullopt) {
        RegistrosEspejados leidos = co_await listarTipo(kPosicionEspejada<R>, std::move(uids));
        std::vector<R> registros = std::get<RegistrosDe<R>>(std::move(leidos));
        co_return registros;
    }
};

}  // namespace ralvenix
