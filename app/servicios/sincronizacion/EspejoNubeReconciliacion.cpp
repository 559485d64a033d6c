// The reconciliation that starts the mirror: local records matched with the documents of
// the user's area, what the cloud lacks pushed, what was deleted there removed here.
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using plugins::InstantaneaDocumento;
using espejo::avisar;
using espejo::marcadoEliminado;
using espejo::TipoEspejo;
using espejo::uidDe;

// A document whose date cannot be read (a damaged timestamp) is unreadable as a whole:
// reconciliation leaves it out, as the listeners do.
bool fechaLegible(const InstantaneaDocumento& d) {
    try {
        espejo::fechaDocumento(d.datos.buscar("fechaActualizacion"));
        return true;
    } catch (const std::exception& e) {
        avisar("documento ilegible " + d.ruta, e);
        return false;
    }
}

// A record saved here after its live document was written, whose push never reached the
// cloud (the program closed while it was under way, or a store written before pushes were
// written ahead): its push goes now, merged against the version this machine last saw. A
// document marked deleted, or whose date cannot be read, is never pushed over.
template <class R>
bool posteriorAlDocumento(const R& local, const InstantaneaDocumento& d) {
    if (marcadoEliminado(d.datos)) return false;
    const std::optional<FechaHora> fecha = espejo::fechaLegible(d.datos.buscar("fechaActualizacion"));
    return fecha && *fecha < local.fechaActualizacion;
}

template <class R>
std::vector<std::string> uidsDe(const std::vector<R>& registros) {
    std::vector<std::string> uids;
    for (const R& r : registros)
        if (!uidDe(r).empty()) uids.push_back(uidDe(r));
    return uids;
}

}  // namespace

QCoro::Task<> EspejoNube::reconciliarTodo(Pasada pasada) {
    auto yo = shared_from_this();
    // Producers first: the other kinds' records link to their producer's cloud id.
    std::vector<std::function<QCoro::Task<>()>> pasos{[this, pasada] { return registrarProductores(pasada); }};
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        if constexpr (!std::is_same_v<R, Productor>)
            pasos.push_back([this, pasada] { return reconciliar<R>(pasada); });
    });
    for (const auto& paso : pasos) {
        if (!sigue(pasada)) co_return;
        co_await paso();
    }
}

template <class R>
QCoro::Task<> EspejoNube::reconciliar(Pasada pasada) {
    if constexpr (espejo::RegistroCampo<R>)
        co_await migrarRegistros<R>(pasada);
    else
        co_await registrarFaltantes<R>(pasada);
}

template <class R>
QCoro::Task<> EspejoNube::recordarEnPaso(Pasada pasada, const std::vector<R>& locales,
                                         const std::vector<InstantaneaDocumento>& documentos) {
    const std::string tipo(TipoEspejo<R>::tipo);
    co_await traerVersiones(pasada.cuenta, tipo, std::nullopt);
    if (!sigue(pasada)) co_return;
    std::map<std::string, const InstantaneaDocumento*> porId;
    for (const auto& d : documentos)
        if (!marcadoEliminado(d.datos)) porId[d.id] = &d;
    LoteLocal lote;
    for (const R& r : locales) {
        const auto it = porId.find(uidDe(r));
        if (uidDe(r).empty() || it == porId.end()) continue;
        const std::optional<FechaHora> fecha = espejo::fechaLegible(it->second->datos.buscar("fechaActualizacion"));
        if (fecha && r.fechaActualizacion.mismoInstante(*fecha)) recordarEn(lote, it->second->ruta, *fecha, it->second->datos);
    }
    if (sigue(pasada)) co_await guardarVersiones(std::move(lote));
}

QCoro::Task<> EspejoNube::registrarProductores(Pasada pasada) {
    auto almacen = almacen_;
    auto locales = co_await almacen->listar(Clase<Productor>{});
    if (!sigue(pasada)) co_return;
    auto consulta = nube_.coleccion(coleccion(pasada.cuenta, "productores"));
    const plugins::InstantaneaConsulta leido = co_await consulta.obtener();
    const auto& documentos = leido.documentos;
    std::map<std::string, const InstantaneaDocumento*> indice, idsNube;
    for (const auto& d : documentos) {
        idsNube[d.id] = &d;
        if (!marcadoEliminado(d.datos) && fechaLegible(d)) indice[espejo::huellaProductorMapa(d.datos)] = &d;
    }
    std::set<std::string> tomados;
    for (const auto& p : locales)
        if (!uidDe(p).empty()) tomados.insert(uidDe(p));
    const FechaHora ahora = FechaHora::ahoraUtc();
    LoteLocal lote;
    for (auto& p : locales) {
        if (!uidDe(p).empty()) continue;
        auto m = indice.find(espejo::huellaProductor(p));
        const Productor leido = p;
        // A twin of a producer that already took the document keeps its own records:
        // it becomes a producer of its own instead of being deleted.
        if (m != indice.end() && !tomados.contains(m->second->id)) {
            p.uid = m->second->id;
            p.fechaActualizacion = espejo::fechaDocumento(m->second->datos.buscar("fechaActualizacion"));
        } else {
            p.uid = nube_.idAutomatico();
            p.fechaActualizacion = ahora;
        }
        tomados.insert(*p.uid);
        // Only over the producer as read here: one saved meanwhile stays as saved.
        lote.de<Productor>().guardarSiSigue(p, leido);
    }
    if (!sigue(pasada)) co_return;
    if (!lote.empty()) co_await almacen->escribir(std::move(lote));
    if (!sigue(pasada)) co_return;
    co_await recordarEnPaso(pasada, locales, documentos);
    co_await marcarEliminadosAqui<Productor>(pasada, uidsDe(locales), documentos);
    if (!sigue(pasada)) co_return;
    for (const auto& p : locales) {
        if (uidDe(p).empty()) continue;
        if (const auto it = idsNube.find(uidDe(p)); it == idsNube.end() || posteriorAlDocumento(p, *it->second)) {
            if (!sigue(pasada)) co_return;
            co_await subirA(pasada.cuenta, p);
        }
    }
}

template <class R>
QCoro::Task<> EspejoNube::registrarFaltantes(Pasada pasada) {
    auto almacen = almacen_;
    auto consulta = nube_.coleccion(coleccion(pasada.cuenta, TipoEspejo<R>::tipo));
    const plugins::InstantaneaConsulta leido = co_await consulta.obtener();
    if (!sigue(pasada)) co_return;
    std::map<std::string, const InstantaneaDocumento*> porId;
    for (const auto& d : leido.documentos) porId[d.id] = &d;
    const auto locales = co_await almacen->listar(Clase<R>{});
    if (!sigue(pasada)) co_return;
    co_await recordarEnPaso(pasada, locales, leido.documentos);
    co_await marcarEliminadosAqui<R>(pasada, uidsDe(locales), leido.documentos);
    if (!sigue(pasada)) co_return;
    for (const auto& r : locales)
        if (const auto it = porId.find(uidDe(r)); it == porId.end() || posteriorAlDocumento(r, *it->second)) {
            if (!sigue(pasada)) co_return;
            co_await subirA(pasada.cuenta, r);
        }
}

template <class R>
QCoro::Task<> EspejoNube::migrarRegistros(Pasada pasada) {
    const auto& tipo = TipoEspejo<R>::campo;
    auto almacen = almacen_;
    auto locales = co_await almacen->listar(Clase<R>{});
    if (!sigue(pasada)) co_return;
    const auto productores = co_await almacen->listar(Clase<Productor>{});
    if (!sigue(pasada)) co_return;
    auto consulta = nube_.coleccion(coleccion(pasada.cuenta, tipo.tipo));
    const plugins::InstantaneaConsulta leido = co_await consulta.obtener();
    const auto& documentos = leido.documentos;
    std::map<std::string, const InstantaneaDocumento*> indice, porId;
    for (const auto& d : documentos) {
        if (marcadoEliminado(d.datos)) {
            porId[d.id] = &d;
            continue;
        }
        if (!fechaLegible(d)) continue;  // the record's own push replaces it
        porId[d.id] = &d;
        try {
            const Valor* up = d.datos.buscar("uidProductor");
            indice[espejo::huellaRegistroMapa(up && up->esTexto() ? up->comoTexto() : "", d.datos, tipo.claves,
                                              tipo.porCorrales)] = &d;
        } catch (const std::exception& e) {
            avisar("documento ilegible " + d.ruta, e);
        }
    }
    std::set<std::string> tomados;
    for (const auto& r : locales)
        if (!r.uid.empty()) tomados.insert(r.uid);
    std::unordered_map<std::int64_t, const Productor*> productoresPorId;
    for (const auto& q : productores) productoresPorId.emplace(q.id, &q);
    const FechaHora ahoraDeLaPasada = FechaHora::ahoraUtc();
    for (auto& r : locales) {
        if (!sigue(pasada)) co_return;
        const Productor* p = nullptr;
        if (r.idProductor)
            if (auto it = productoresPorId.find(*r.idProductor); it != productoresPorId.end()) p = it->second;
        if (!p || uidDe(*p).empty()) continue;
        const R leido = r;
        auto m = indice.find(espejo::huellaRegistroMapa(uidDe(*p), r.toMap(), tipo.claves, tipo.porCorrales));
        const InstantaneaDocumento* match = m == indice.end() ? nullptr : m->second;
        bool cambiado = false;
        if (r.uid.empty()) {
            // The unique local uid: a document already held by another record is not shared.
            if (!match || tomados.contains(match->id)) {
                match = nullptr;
                r.uid = nube_.idAutomatico();
            } else {
                r.uid = match->id;
            }
            tomados.insert(r.uid);
            cambiado = true;
        }
        if (r.uidProductor != uidDe(*p)) {
            r.uidProductor = uidDe(*p);
            cambiado = true;
        }
        auto propio = porId.find(r.uid);
        const InstantaneaDocumento* documento = propio == porId.end() ? nullptr : propio->second;
        if (documento && marcadoEliminado(documento->datos)) {
            // Deleted elsewhere: the local copy goes, the document is not revived.
            LoteLocal lote;
            lote.de<R>().eliminar.push_back(r.id);
            co_await almacen->escribir(std::move(lote));
            continue;
        }
        if (cambiado) {
            if (match)
                r.fechaActualizacion = espejo::fechaDocumento(match->datos.buscar("fechaActualizacion"));
            else
                r.fechaActualizacion =
                    std::is_same_v<R, SeparadorDeParticulas3> ? ahoraDeLaPasada : FechaHora::ahoraUtc();
            // Only over the record as read here: one saved meanwhile stays as saved (and
            // the upload below, of what was read, then sends nothing).
            LoteLocal lote;
            lote.de<R>().guardarSiSigue(r, leido);
            co_await almacen->escribir(std::move(lote));
            if (!sigue(pasada)) co_return;
        }
        // Compared with the record's own document: another document with the same
        // fingerprint does not stand for this record in the cloud.
        if (documento && !(espejo::fechaDocumento(documento->datos.buscar("fechaActualizacion")) < r.fechaActualizacion))
            continue;
        co_await subirA(pasada.cuenta, r);
    }
    if (sigue(pasada)) co_await recordarEnPaso(pasada, locales, documentos);
    if (sigue(pasada)) co_await marcarEliminadosAqui<R>(pasada, uidsDe(locales), documentos);
}

template <class R>
QCoro::Task<> EspejoNube::marcarEliminadosAqui(Pasada pasada, std::vector<std::string> uidsLocales,
                                                std::vector<InstantaneaDocumento> documentos) {
    auto yo = shared_from_this();
    const std::string tipo(TipoEspejo<R>::tipo);
    co_await traerVersiones(pasada.cuenta, tipo, std::nullopt);
    if (!sigue(pasada)) co_return;
    const std::set<std::string> aqui(uidsLocales.begin(), uidsLocales.end());
    std::vector<std::pair<std::string, std::string>> porMarcar;  // id and name
    for (const InstantaneaDocumento& d : documentos) {
        if (marcadoEliminado(d.datos) || aqui.contains(d.id) || bandeja_.espera(d.ruta) ||
            escritasDesdeElInicio_.contains(d.ruta))
            continue;
        const auto tenidas = versiones_.find(d.ruta);
        const Mapa* ultima = tenidas == versiones_.end() ? nullptr : tenidas->second.ultima();
        if (!ultima) continue;
        const auto enNube = espejo::fechaLegible(d.datos.buscar("fechaActualizacion"));
        const auto tenida = espejo::fechaLegible(ultima->buscar("fechaActualizacion"));
        // Changed elsewhere since: that later save stands, and the record comes back here.
        if (enNube && tenida && enNube->mismoInstante(*tenida))
            porMarcar.emplace_back(d.id, espejo::nombreDeRegistro(tipo, d.datos));
    }
    for (auto& [uid, nombre] : porMarcar) {
        if (!sigue(pasada)) co_return;
        // Written meanwhile (an earlier mark's send gave the turn away): it stands.
        const std::string ruta = coleccion(pasada.cuenta, tipo) + "/" + uid;
        if (bandeja_.espera(ruta) || escritasDesdeElInicio_.contains(ruta)) continue;
        try {
            co_await marcarEliminado(pasada.cuenta, tipo, std::move(uid), std::move(nombre));
        } catch (const plugins::ErrorNube&) {
            // Refused for good: set aside and told, as a reconciliation's upload is; the start
            // goes on with the others.
        }
    }
}

}  // namespace ralvenix
