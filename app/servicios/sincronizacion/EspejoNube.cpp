#include "servicios/sincronizacion/EspejoNube.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/Consola.h"
#include "documentosNube/RutaNube.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using plugins::InstantaneaDocumento;
using espejo::TipoEspejo;
using espejo::uidDe;

bool marcadoEliminado(const Mapa& datos) {
    const Valor* e = datos.buscar("eliminado");
    return e && e->esBooleano() && e->comoBooleano();
}

template <class R>
const R* porUid(const std::vector<R>& registros, const std::string& uid) {
    auto it = std::find_if(registros.begin(), registros.end(), [&](const R& r) { return uidDe(r) == uid; });
    return it == registros.end() ? nullptr : &*it;
}

void avisar(std::string_view que, const std::exception& e) {
    escribirEnConsola("Espejo en la nube: " + std::string(que) + " - " + e.what(), NivelConsola::aviso);
}

// The document of a push, or nothing for a record that is not mirrored.
std::optional<Mapa> contenido(const ModeloDieta& d) {
    if (d.uid.empty()) return std::nullopt;
    return espejo::mapaDieta(d);
}
std::optional<Mapa> contenido(const Productor& p) {
    if (uidDe(p).empty()) return std::nullopt;
    return espejo::mapaProductor(p);
}
std::optional<Mapa> contenido(ModeloAlimentoBase a) {
    if (a.uid.empty() || !a.creacionUsuario) return std::nullopt;
    return a.toMap();
}
template <espejo::RegistroCampo R>
std::optional<Mapa> contenido(const R& r) {
    if (r.uid.empty() || r.uidProductor.empty()) return std::nullopt;
    Mapa m = r.toMap();
    const bool eliminado = marcadoEliminado(m);
    m.poner("uid", r.uid);
    m.poner("uidProductor", r.uidProductor);
    m.poner("fechaActualizacion", espejo::marcaNube(FechaHora::ahoraUtc()));
    m.poner("eliminado", eliminado);
    return m;
}

// A record rebuilt from a live document; nothing when it is not to be stored.
std::optional<ModeloDieta> desdeDocumento(Clase<ModeloDieta>, const InstantaneaDocumento& d, const std::vector<Productor>&) {
    return espejo::dietaDesdeMapa(d.datos, d.id);
}
std::optional<Productor> desdeDocumento(Clase<Productor>, const InstantaneaDocumento& d, const std::vector<Productor>&) {
    return espejo::productorDesdeMapa(d.datos, d.id);
}
std::optional<ModeloAlimentoBase> desdeDocumento(Clase<ModeloAlimentoBase>, const InstantaneaDocumento& d,
                                                 const std::vector<Productor>&) {
    ModeloAlimentoBase a = ModeloAlimentoBase::fromMap(d.datos);
    a.uid = d.id;
    if (!a.creacionUsuario) return std::nullopt;
    return a;
}
template <espejo::RegistroCampo R>
std::optional<R> desdeDocumento(Clase<R>, const InstantaneaDocumento& d, const std::vector<Productor>& productores) {
    const Valor* v = d.datos.buscar("uidProductor");
    const std::string uidProductor = v && v->esTexto() ? v->comoTexto() : "";
    const Productor* p = uidProductor.empty() ? nullptr : porUid(productores, uidProductor);
    if (!p) return std::nullopt;  // its producer has not arrived yet: a later snapshot stores it
    R r;
    r.uid.clear();
    r.uidProductor.clear();
    r.eliminado = false;
    r.fechaActualizacion = FechaHora::ahoraUtc();
    r.fromMap(d.datos);
    r.uid = d.id;
    r.uidProductor = uidProductor;
    r.idProductor = p->id;
    r.fechaActualizacion = espejo::fechaDocumento(d.datos.buscar("fechaActualizacion"));
    return r;
}

}  // namespace

EspejoNube::EspejoNube(std::shared_ptr<AlmacenLocalEspejo> almacen, plugins::BaseDatosNube nube, Opciones opciones)
    : almacen_(std::move(almacen)), nube_(std::move(nube)), opciones_(opciones), bandeja_(opciones_.archivoPendientes) {}

std::string EspejoNube::coleccion(const std::string& uidUsuario, std::string_view tipo) {
    return "user/" + uidUsuario + "/datosSincronizados/" + std::string(tipo) + "/registros";
}

QCoro::Task<std::optional<std::string>> EspejoNube::uidUsuario() {
    auto almacen = almacen_;
    auto uid = co_await almacen->uidUsuario();
    // The id becomes a path segment: one that is not a plain id reaches no path.
    if (!uid || uid->empty()) co_return std::nullopt;
    if (!plugins::rutaNube::idValido(*uid)) {
        escribirEnConsola("Espejo en la nube: id de usuario no válido", NivelConsola::aviso);
        co_return std::nullopt;
    }
    co_return uid;
}

// ---- writes and the waiting ones -------------------------------------------------------

QCoro::Task<bool> EspejoNube::enviar(const EscrituraPendiente& e) {
    auto ref = nube_.documento(e.ruta);
    if (e.fusionar) {
        co_await ref.fusionar(e.datos);
        co_return true;
    }
    if (e.revivir) {
        co_await ref.establecer(e.datos);
        co_return true;
    }
    // An edit's whole set never turns a document marked deleted back into a live one.
    Mapa datos = e.datos;
    auto establecer = [ref, datos](plugins::Transaccion& t) -> QCoro::Task<bool> {
        auto actual = co_await t.obtener(ref);
        if (actual.existe && marcadoEliminado(actual.datos)) co_return false;
        t.establecer(ref, datos);
        co_return true;
    };
    const bool escrito = co_await nube_.ejecutarTransaccion(std::move(establecer));
    co_return escrito;
}

QCoro::Task<EspejoNube::Resultado> EspejoNube::escribir(EscrituraPendiente e) {
    auto yo = shared_from_this();
    try {
        const bool escrito = co_await enviar(e);
        if (!escrito) co_return Resultado::eliminadoEnNube;
    } catch (const plugins::ErrorNube& error) {
        if (error.codigo() != plugins::codigoNube::kNoDisponible) throw;
        bandeja_.poner(std::move(e));
        programarReintento();
        co_return Resultado::pendiente;
    }
    if (!bandeja_.vacia() && !enviando_) iniciarSinEsperar(enviarPendientes());
    co_return Resultado::escrito;
}

QCoro::Task<> EspejoNube::enviarPendientes() {
    auto yo = shared_from_this();
    if (enviando_) co_return;
    enviando_ = true;
    try {
        while (!bandeja_.vacia()) {
            EscrituraPendiente e = bandeja_.pendientes().front();
            try {
                co_await enviar(e);
            } catch (const plugins::ErrorNube& error) {
                if (error.codigo() == plugins::codigoNube::kNoDisponible) break;
                // Refused for good (rights, a bad value): waiting would block the others.
                avisar("escritura pendiente rechazada " + e.ruta, error);
            }
            bandeja_.quitar(e);
        }
    } catch (...) {
        enviando_ = false;
        throw;
    }
    enviando_ = false;
    if (!bandeja_.vacia()) programarReintento();
}

QCoro::Task<> EspejoNube::esperar(std::chrono::milliseconds retraso) {
    if (opciones_.esperar) {
        auto espera = opciones_.esperar;
        co_await espera(retraso);
    } else {
        co_await esperarDurante(retraso);
    }
}

void EspejoNube::programarReintento() {
    if (reintentando_) return;
    reintentando_ = true;
    iniciarSinEsperar(reintentarConEspera());
}

QCoro::Task<> EspejoNube::reintentarConEspera() {
    auto yo = shared_from_this();
    auto retraso = opciones_.retrasoInicial;
    while (!bandeja_.vacia()) {
        co_await esperar(retraso);
        const std::size_t antes = bandeja_.pendientes().size();
        co_await enviarPendientes();
        if (bandeja_.pendientes().size() >= antes) retraso = std::min(retraso * 2, opciones_.retrasoMaximo);
    }
    reintentando_ = false;
}

// ---- pushes ------------------------------------------------------------------------------

template <class R>
QCoro::Task<> EspejoNube::quitarLocal(std::string uid) {
    auto almacen = almacen_;
    auto locales = co_await almacen->listar(Clase<R>{});
    if (const R* r = porUid(locales, uid)) {
        LoteLocal lote;
        lote.de<R>().eliminar.push_back(r->id);
        co_await almacen->escribir(std::move(lote));
    }
}

template <class R>
QCoro::Task<> EspejoNube::subirRegistro(R registro, OrigenSubida origen) {
    auto yo = shared_from_this();
    auto usuario = co_await uidUsuario();
    if (!usuario) co_return;
    const std::string uid = uidDe(registro);
    if (!plugins::rutaNube::idValido(uid)) co_return;
    auto datos = contenido(registro);
    if (!datos) co_return;
    EscrituraPendiente e;
    e.ruta = coleccion(*usuario, TipoEspejo<R>::tipo) + "/" + uid;
    e.datos = std::move(*datos);
    e.revivir = origen == OrigenSubida::restauracion;
    auto resultado = co_await escribir(std::move(e));
    if (resultado == Resultado::eliminadoEnNube) co_await quitarLocal<R>(uid);
}

QCoro::Task<> EspejoNube::subir(ModeloDieta r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(Productor r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(ModeloAlimentoBase r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(SeparadorDeParticulas3 r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(SeparadorDeParticulas4 r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(Rumia r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(ScoreHeces r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(AnalisisDeDigestion r, OrigenSubida o) { return subirRegistro(std::move(r), o); }
QCoro::Task<> EspejoNube::subir(CondicionCorporal r, OrigenSubida o) { return subirRegistro(std::move(r), o); }

QCoro::Task<> EspejoNube::subirEliminacion(std::string tipo, std::string uid) {
    auto yo = shared_from_this();
    auto usuario = co_await uidUsuario();
    if (!usuario || !plugins::rutaNube::idValido(uid) || !plugins::rutaNube::idValido(tipo)) co_return;
    // Built key by key: GCC 12 frees an initializer list's array across a suspension.
    EscrituraPendiente e;
    e.ruta = coleccion(*usuario, tipo) + "/" + uid;
    e.fusionar = true;
    e.datos.poner("eliminado", true);
    e.datos.poner("fechaActualizacion", espejo::marcaNube(FechaHora::ahoraUtc()));
    co_await escribir(std::move(e));
}

// ---- start and stop ----------------------------------------------------------------------

void EspejoNube::detener() {
    ++generacion_;
    for (auto& e : suscripciones_) e->suscripcion.cancelar();
    suscripciones_.clear();
}

QCoro::Task<> EspejoNube::iniciar(std::optional<std::string> uid) {
    auto yo = shared_from_this();
    detener();
    if (!uid || uid->empty()) co_return;
    if (!plugins::rutaNube::idValido(*uid)) throw std::invalid_argument("id de usuario no válido");
    const std::uint64_t generacion = generacion_;
    const std::string usuario = *uid;
    co_await enviarPendientes();
    co_await registrarProductores(usuario);
    co_await registrarFaltantes<ModeloDieta>(usuario);
    co_await registrarFaltantes<ModeloAlimentoBase>(usuario);
    co_await migrarRegistros<SeparadorDeParticulas3>(usuario);
    co_await migrarRegistros<SeparadorDeParticulas4>(usuario);
    co_await migrarRegistros<Rumia>(usuario);
    co_await migrarRegistros<ScoreHeces>(usuario);
    co_await migrarRegistros<AnalisisDeDigestion>(usuario);
    co_await migrarRegistros<CondicionCorporal>(usuario);
    if (generacion != generacion_) co_return;  // stopped meanwhile
    escuchar<ModeloDieta>(usuario, 0);
    escuchar<Productor>(usuario, 1);
    escuchar<ModeloAlimentoBase>(usuario, 2);
    escuchar<SeparadorDeParticulas3>(usuario, 3);
    escuchar<SeparadorDeParticulas4>(usuario, 4);
    escuchar<Rumia>(usuario, 5);
    escuchar<ScoreHeces>(usuario, 6);
    escuchar<AnalisisDeDigestion>(usuario, 7);
    escuchar<CondicionCorporal>(usuario, 8);
}

// ---- first reconciliation ----------------------------------------------------------------

QCoro::Task<> EspejoNube::registrarProductores(std::string usuario) {
    auto almacen = almacen_;
    auto locales = co_await almacen->listar(Clase<Productor>{});
    auto consulta = nube_.coleccion(coleccion(usuario, "productores"));
    const plugins::InstantaneaConsulta leido = co_await consulta.obtener();
    const auto& documentos = leido.documentos;
    std::map<std::string, const InstantaneaDocumento*> indice;
    std::set<std::string> idsNube;
    for (const auto& d : documentos) {
        idsNube.insert(d.id);
        if (!marcadoEliminado(d.datos)) indice[espejo::huellaProductorMapa(d.datos)] = &d;
    }
    std::set<std::string> tomados;
    for (const auto& p : locales)
        if (!uidDe(p).empty()) tomados.insert(uidDe(p));
    const FechaHora ahora = FechaHora::ahoraUtc();
    LoteLocal lote;
    for (auto& p : locales) {
        if (!uidDe(p).empty()) continue;
        auto m = indice.find(espejo::huellaProductor(p));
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
        lote.de<Productor>().guardar.push_back(p);
    }
    if (!lote.empty()) co_await almacen->escribir(std::move(lote));
    for (const auto& p : locales)
        if (!uidDe(p).empty() && !idsNube.contains(uidDe(p))) co_await subirRegistro(p);
}

template <class R>
QCoro::Task<> EspejoNube::registrarFaltantes(std::string usuario) {
    auto almacen = almacen_;
    auto consulta = nube_.coleccion(coleccion(usuario, TipoEspejo<R>::tipo));
    const plugins::InstantaneaConsulta leido = co_await consulta.obtener();
    std::set<std::string> ids;
    for (const auto& d : leido.documentos) ids.insert(d.id);
    const auto locales = co_await almacen->listar(Clase<R>{});
    for (const auto& r : locales)
        if (!ids.contains(uidDe(r))) co_await subirRegistro(r);
}

template <class R>
QCoro::Task<> EspejoNube::migrarRegistros(std::string usuario) {
    const auto& tipo = TipoEspejo<R>::campo;
    auto almacen = almacen_;
    auto locales = co_await almacen->listar(Clase<R>{});
    const auto productores = co_await almacen->listar(Clase<Productor>{});
    auto consulta = nube_.coleccion(coleccion(usuario, tipo.tipo));
    const plugins::InstantaneaConsulta leido = co_await consulta.obtener();
    const auto& documentos = leido.documentos;
    std::map<std::string, const InstantaneaDocumento*> indice, porId;
    for (const auto& d : documentos) {
        porId[d.id] = &d;
        if (marcadoEliminado(d.datos)) continue;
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
    const FechaHora ahoraDeLaPasada = FechaHora::ahoraUtc();
    for (auto& r : locales) {
        const Productor* p = nullptr;
        for (const auto& q : productores)
            if (r.idProductor && q.id == *r.idProductor) p = &q;
        if (!p || uidDe(*p).empty()) continue;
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
            LoteLocal lote;
            lote.de<R>().guardar.push_back(r);
            co_await almacen->escribir(std::move(lote));
        }
        // Compared with the record's own document: another document with the same
        // fingerprint does not stand for this record in the cloud.
        if (documento && !(espejo::fechaDocumento(documento->datos.buscar("fechaActualizacion")) < r.fechaActualizacion))
            continue;
        co_await subirRegistro(r);
    }
}

// ---- live listeners ----------------------------------------------------------------------

template <class R>
void EspejoNube::escuchar(std::string usuario, std::size_t indice) {
    if (suscripciones_.size() <= indice) suscripciones_.resize(indice + 1);
    if (!suscripciones_[indice]) {
        suscripciones_[indice] = std::make_unique<Escucha>();
        suscripciones_[indice]->retraso = opciones_.retrasoInicial;
    }
    std::weak_ptr<EspejoNube> debil = weak_from_this();
    const std::uint64_t generacion = generacion_;
    auto alCambiar = [debil, indice](const plugins::InstantaneaConsulta& i) {
        if (auto yo = debil.lock()) yo->recibir<R>(indice, i.documentos);
    };
    auto alFallar = [debil, usuario, indice, generacion](const plugins::ErrorNube& e) {
        avisar("escucha interrumpida", e);
        if (auto yo = debil.lock()) iniciarSinEsperar(yo->reescuchar<R>(usuario, indice, generacion));
    };
    suscripciones_[indice]->suscripcion =
        nube_.coleccion(coleccion(usuario, TipoEspejo<R>::tipo)).escuchar(std::move(alCambiar), std::move(alFallar));
}

// A listener that keeps failing waits longer each time, up to the maximum; one that has
// delivered again starts from the first delay at its next failure.
template <class R>
QCoro::Task<> EspejoNube::reescuchar(std::string usuario, std::size_t indice, std::uint64_t generacion) {
    auto yo = shared_from_this();
    if (generacion != generacion_ || indice >= suscripciones_.size() || !suscripciones_[indice]) co_return;
    const auto retraso = suscripciones_[indice]->retraso;
    suscripciones_[indice]->retraso = std::min(retraso * 2, opciones_.retrasoMaximo);
    co_await esperar(retraso);
    if (generacion != generacion_) co_return;  // stopped (or started again) meanwhile
    escuchar<R>(usuario, indice);
}

template <class R>
void EspejoNube::recibir(std::size_t indice, std::vector<InstantaneaDocumento> documentos) {
    if (indice >= suscripciones_.size() || !suscripciones_[indice]) return;
    Escucha& e = *suscripciones_[indice];
    e.retraso = opciones_.retrasoInicial;
    e.siguiente = std::move(documentos);
    if (!e.aplicando) iniciarSinEsperar(aplicarEnOrden<R>(indice, generacion_));
}

// One snapshot of a collection at a time, and only the latest waiting one: an older
// snapshot never lands after a newer one.
template <class R>
QCoro::Task<> EspejoNube::aplicarEnOrden(std::size_t indice, std::uint64_t generacion) {
    auto yo = shared_from_this();
    auto escucha = [&]() -> Escucha* {
        return generacion == generacion_ && indice < suscripciones_.size() ? suscripciones_[indice].get() : nullptr;
    };
    if (Escucha* e = escucha()) e->aplicando = true;
    while (Escucha* e = escucha()) {
        if (!e->siguiente) {
            e->aplicando = false;
            break;
        }
        auto documentos = std::move(*e->siguiente);
        e->siguiente.reset();
        try {
            co_await aplicar<R>(std::move(documentos), generacion);
        } catch (const std::exception& error) {
            avisar("no se aplicaron los cambios de " + std::string(TipoEspejo<R>::tipo), error);
        }
    }
}

template <class R>
QCoro::Task<> EspejoNube::aplicar(std::vector<InstantaneaDocumento> documentos, std::uint64_t generacion) {
    auto almacen = almacen_;
    auto locales = co_await almacen->listar(Clase<R>{});
    std::vector<Productor> productores;
    if constexpr (espejo::RegistroCampo<R>) productores = co_await almacen->listar(Clase<Productor>{});
    LoteLocal lote;
    auto& cambios = lote.de<R>();
    for (const auto& d : documentos) {
        const R* local = porUid(locales, d.id);
        if (marcadoEliminado(d.datos)) {
            if (local) cambios.eliminar.push_back(local->id);
            continue;
        }
        // One malformed document is left out; the rest of the collection still arrives.
        try {
            auto nuevo = desdeDocumento(Clase<R>{}, d, productores);
            if (!nuevo) continue;
            if (local && !(local->fechaActualizacion < nuevo->fechaActualizacion)) continue;
            nuevo->id = local ? local->id : kIdAutomatico;
            cambios.guardar.push_back(std::move(*nuevo));
        } catch (const std::exception& e) {
            avisar("documento ilegible " + d.ruta, e);
        }
    }
    // A stop (logout) since the reads: nothing of the signed-out account is written.
    if (generacion != generacion_ || lote.empty()) co_return;
    co_await almacen->escribir(std::move(lote));
}

}  // namespace ralvenix
