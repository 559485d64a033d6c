#include "servicios/sincronizacion/AlmacenEspejoLocal.h"

#include <algorithm>
#include <set>

#include "servicios/baseDeDatos/ColeccionDeEspejado.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "servicios/baseDeDatos/esquemas/EsquemaVersionEnNube.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using espejo::uidDe;

// The stored record holding `uid`, seen from inside the transaction. Producers carry no
// uid index: the first one with that uid stands for it, as the listeners look it up.
std::optional<Productor> guardadoConUid(plugins::IEscritura& e, const Productor& p) {
    return esquemas::coleccionProductor().buscarPrimero(e, igualA("uid", Valor(uidDe(p))));
}
template <class R>
std::optional<R> guardadoConUid(plugins::IEscritura& e, const R& r) {
    return coleccionDe(Clase<R>{}).obtenerPorUid(e, r.uid);
}

// The user's own feeds share the collection with the shared catalogue, which is not mirrored.
plugins::ConsultaLocal propios(Clase<ModeloAlimentoBase>) { return igualA("creacionUsuario", Valor(true)); }
template <class R>
plugins::ConsultaLocal propios(Clase<R>) {
    return {};
}

// Without uids, every record (by local id, as a listing without an order gives them).
// With them: through the uid index in one consistent read, or, for producers, which have
// none, from the one listing.
template <class R>
std::vector<R> leidos(plugins::ILectura& bd, Clase<R> clase, const std::optional<std::vector<std::string>>& uids) {
    const auto& coleccion = coleccionDe(clase);
    std::vector<R> registros;
    if (!uids || std::is_same_v<R, Productor>) {
        registros = coleccion.buscar(bd, propios(clase));
        if (uids) {
            const std::set<std::string> buscados(uids->begin(), uids->end());
            std::erase_if(registros, [&](const R& r) { return !buscados.contains(uidDe(r)); });
        }
        return registros;
    }
    std::set<std::int64_t> vistos;
    for (std::optional<R>& r : coleccion.obtenerPorUids(bd, *uids)) {
        if (!r || !vistos.insert(r->id).second) continue;
        if constexpr (std::is_same_v<R, ModeloAlimentoBase>)
            if (!r->creacionUsuario) continue;
        registros.push_back(std::move(*r));
    }
    std::sort(registros.begin(), registros.end(), [](const R& x, const R& y) { return x.id < y.id; });
    return registros;
}

template <class R>
void aplicar(plugins::IEscritura& e, const CambiosLocales<R>& cambios) {
    const auto& coleccion = coleccionDe(Clase<R>{});
    for (std::int64_t id : cambios.eliminar) coleccion.eliminar(e, id);
    for (R r : cambios.guardar) {
        // Empty uids are exempt from the index: each such record is a record of its own.
        if (r.id == kIdAutomatico && !uidDe(r).empty()) {
            if (const std::optional<R> guardado = guardadoConUid(e, r)) {
                if (!(guardado->fechaActualizacion < r.fechaActualizacion)) continue;
                r.id = guardado->id;
            }
        }
        if (r.id != kIdAutomatico && cambios.siSigue.contains(r.id)) {
            const std::optional<R> guardado = coleccion.obtener(e, r.id);
            if (!cambios.sigue(r.id, guardado ? std::optional(guardado->fechaActualizacion) : std::nullopt)) continue;
        }
        coleccion.poner(e, r);
    }
}

void aplicarVersiones(plugins::IEscritura& e, const LoteLocal& lote) {
    const auto& coleccion = esquemas::coleccionVersionEnNube();
    for (const std::string& uid : lote.versionesQuitadas)
        if (const auto id = coleccion.idPorUid(e, uid)) coleccion.eliminar(e, *id);
    for (VersionEnNube v : lote.versiones) {
        v.id = coleccion.idPorUid(e, v.uid).value_or(kIdAutomatico);
        coleccion.poner(e, v);
    }
}

}  // namespace

AlmacenEspejoLocal::AlmacenEspejoLocal(AperturaCompartida& apertura) : apertura_(&apertura) {}

QCoro::Task<std::optional<std::string>> AlmacenEspejoLocal::uidUsuario() {
    auto bd = co_await apertura_->baseDatos();
    const std::optional<UserConfig> sesion = coleccionUserConfig().buscarPrimero(*bd);
    std::optional<std::string> uid;
    if (sesion) uid = sesion->idFirebase;
    co_return uid;
}

QCoro::Task<RegistrosEspejados> AlmacenEspejoLocal::listarTipo(std::size_t posicion,
                                                                std::optional<std::vector<std::string>> uids) {
    auto bd = co_await apertura_->baseDatos();
    auto leer = [&](auto clase) { return RegistrosEspejados(leidos(*bd, clase, uids)); };
    RegistrosEspejados registros = TiposEspejados::enPosicion(posicion, leer);
    co_return registros;
}

QCoro::Task<std::vector<VersionEnNube>> AlmacenEspejoLocal::versionesEnNube(
    std::string tipo, std::optional<std::vector<std::string>> ids) {
    auto bd = co_await apertura_->baseDatos();
    const auto& coleccion = esquemas::coleccionVersionEnNube();
    std::vector<VersionEnNube> versiones;
    if (!ids) {
        versiones = coleccion.buscar(*bd, igualA("tipo", Valor(tipo)));
        co_return versiones;
    }
    std::vector<std::string> uids;
    uids.reserve(ids->size());
    for (const std::string& id : *ids) uids.push_back(VersionEnNube::claveDe(tipo, id));
    for (std::optional<VersionEnNube>& v : coleccion.obtenerPorUids(*bd, uids))
        if (v) versiones.push_back(std::move(*v));
    co_return versiones;
}

QCoro::Task<std::vector<ModeloAlimentoBase>> AlmacenEspejoLocal::alimentos(std::vector<std::string> uids) {
    auto bd = co_await apertura_->baseDatos();
    std::vector<ModeloAlimentoBase> leidos;
    for (std::optional<ModeloAlimentoBase>& a : coleccionDe(Clase<ModeloAlimentoBase>{}).obtenerPorUids(*bd, uids))
        if (a) leidos.push_back(std::move(*a));
    co_return leidos;
}

QCoro::Task<> AlmacenEspejoLocal::escribir(LoteLocal lote) {
    if (lote.empty()) co_return;
    auto bd = co_await apertura_->baseDatos();
    // The transaction works for the account of the moment it is queued.
    if (lote.cuenta && bd->cuenta() != *lote.cuenta) co_return;
    auto todo = [lote = std::move(lote)](plugins::IEscritura& e) {
        aplicarVersiones(e, lote);
        std::apply([&e](const auto&... cambios) { (aplicar(e, cambios), ...); }, lote.cambios);
    };
    co_await escribirAsincrono(*bd, std::move(todo));
}

}  // namespace ralvenix
