/*
 * Reads, queries, writes and listens to documents of the hosted service over gRPC. Each read,
 * query or write checks its paths, obtains an identity token, and hands a blocking call to the
 * channel's fuera. The status and data come back in a Respuesta, and the status is checked before
 * the data is used. Writes that depend on earlier reads use optimistic concurrency: versions are
 * compared before the commit, attached to it as preconditions, and compared again if it is
 * refused. Subscriptions are passed on to EscuchaGrpc.
 */
#include "nucleoNube/alojado/DocumentosAlojados.h"

#include <map>

#include "documentosNube/RutaNube.h"
#include "nucleoNube/alojado/ConsultaGrpc.h"
#include "nucleoNube/alojado/DocumentoGrpc.h"
#include "nucleoNube/alojado/EscriturasGrpc.h"
#include "nucleoNube/alojado/EscuchaGrpc.h"
#include "nucleoNube/alojado/GrpcEstado.h"
#include "nucleoNube/alojado/PerfilAlojado.h"
#include "nucleoNube/embebido/Aleatorio.h"

namespace ralvenix::plugins::alojado {
namespace {

// What a blocking call brings back to the caller's thread.
template <class T>
struct Respuesta {
    // Check this first: valor may be empty or partial when the status is not OK.
    grpc::Status estado;
    T valor{};
};

// One commit: the writes in order, and the versions its caller's decisions were based on.
struct Lote {
    std::vector<v1::Write> escrituras;
    std::vector<VersionLeida> lecturas;
};

// Must use the same unit and rounding as instantaneaDeDocumento, because algunaCambio compares the
// two for equality.
std::int64_t microsegundos(const google::protobuf::Timestamp& t) { return t.seconds() * 1'000'000 + t.nanos() / 1000; }

// The documents of `rutas` that exist, read at one moment, by the service's name.
grpc::Status leerVarios(CanalGrpc& canal, const std::string& token, const std::vector<std::string>& rutas,
                        std::map<std::string, v1::Document>& hallados) {
    v1::BatchGetDocumentsRequest peticion;
    peticion.set_database(canal.baseDatos());
    for (const auto& r : rutas) peticion.add_documents(canal.raizDocumentos() + "/" + r);
    // The context has to outlive the reader, so it is held in a variable until Finish.
    auto contexto = canal.contexto(token, CanalGrpc::kPlazoLlamada);
    auto lector = canal.stub().BatchGetDocuments(contexto.get(), peticion);
    v1::BatchGetDocumentsResponse respuesta;
    // Documents that do not exist come back as responses without found, so they simply have no
    // entry in the map. A failed stream may leave some entries behind, which is why callers look
    // at the status.
    while (lector->Read(&respuesta))
        if (respuesta.has_found()) hallados[respuesta.found().name()] = std::move(*respuesta.mutable_found());
    return lector->Finish();
}

// The versions the documents read stand at now (0: absent).
grpc::Status versionesActuales(CanalGrpc& canal, const std::string& token, const std::vector<VersionLeida>& lecturas,
                               std::map<std::string, std::int64_t>& versiones) {
    std::vector<std::string> rutas;
    for (const auto& l : lecturas) rutas.push_back(l.ruta);
    std::map<std::string, v1::Document> hallados;
    grpc::Status estado = leerVarios(canal, token, rutas, hallados);
    // The keys are full service names, as algunaCambio expects, not relative paths.
    for (const auto& [nombre, d] : hallados) versiones[nombre] = microsegundos(d.update_time());
    return estado;
}

bool algunaCambio(const CanalGrpc& canal, const std::vector<VersionLeida>& lecturas,
                  const std::map<std::string, std::int64_t>& versiones) {
    for (const auto& l : lecturas) {
        const auto it = versiones.find(canal.raizDocumentos() + "/" + l.ruta);
        // Version 0 stands for absent. A document read as absent and still absent is unchanged;
        // one created since then, or read at 5 and now deleted, counts as changed.
        if ((it == versiones.end() ? 0 : it->second) != l.version) return true;
    }
    return false;
}

// The first write of each document read carries the version read as its precondition, so
// that the service itself refuses it if the document changed since (no server transaction:
// its locks made concurrent writers wait on each other until they timed out).
void exigirVersiones(std::vector<v1::Write>& escrituras, const std::vector<VersionLeida>& lecturas,
                     const std::string& raiz) {
    std::map<std::string, std::int64_t> porNombre;
    // If a document is listed twice, emplace keeps the first version read.
    for (const auto& l : lecturas) porNombre.emplace(raiz + "/" + l.ruta, l.version);
    for (auto& w : escrituras) {
        // A write that is neither an update nor a delete yields an empty name here, finds no
        // version and is left as it is.
        const std::string& nombre = w.has_update() ? w.update().name() : w.delete_();
        const auto it = porNombre.find(nombre);
        if (it == porNombre.end()) continue;
        auto* condicion = w.mutable_current_document();
        // Setting the update time replaces an exists condition the write already had, as both
        // belong to one protobuf oneof. Version 5123456 becomes 5 seconds and 123456000
        // nanoseconds, the reverse of microsegundos.
        if (it->second > 0) {
            condicion->mutable_update_time()->set_seconds(it->second / 1'000'000);
            condicion->mutable_update_time()->set_nanos(static_cast<std::int32_t>(it->second % 1'000'000) * 1000);
        } else if (!(w.has_update_mask() && condicion->has_exists() && condicion->exists())) {
            // Read as absent: still absent (an update of it stays "must exist": not-found).
            condicion->set_exists(false);
        }
        // Once used, the version is removed, so a later write to the same document in this commit
        // does not carry it too.
        porNombre.erase(it);
    }
}

// A commit. With reads: aborted when one of them changed since it was read. The documents
// it writes are guarded by the commit's preconditions; those it only read are checked
// right before the commit.
Respuesta<bool> confirmar(CanalGrpc& canal, const std::string& token, Lote lote) {
    // Suppose a document was read at version 5. If another writer has already moved it to 7, the
    // first comparison aborts without committing. If that writer arrives just after the
    // comparison, the precondition makes the commit fail, and the second comparison finds 7 and
    // turns the failure into ABORTED. If the version is still 5, the service's own error is
    // returned.
    Respuesta<bool> r;
    const grpc::Status abortado(grpc::StatusCode::ABORTED, "otro cambio llegó antes");
    if (!lote.lecturas.empty()) {
        std::map<std::string, std::int64_t> versiones;
        r.estado = versionesActuales(canal, token, lote.lecturas, versiones);
        if (!r.estado.ok()) return r;
        if (algunaCambio(canal, lote.lecturas, versiones)) {
            r.estado = abortado;
            return r;
        }
        exigirVersiones(lote.escrituras, lote.lecturas, canal.raizDocumentos());
    }
    v1::CommitRequest commit;
    commit.set_database(canal.baseDatos());
    // lote is this function's own copy, so its writes can be moved into the request.
    for (auto& w : lote.escrituras) *commit.add_writes() = std::move(w);
    v1::CommitResponse hecho;
    // The temporary context lives until the end of this full expression, which covers the whole
    // blocking call.
    r.estado = canal.stub().Commit(canal.contexto(token, CanalGrpc::kPlazoLlamada).get(), commit, &hecho);
    const auto codigo = r.estado.error_code();
    // A commit without reads carries no version preconditions from here, so its refusal is passed
    // on untouched.
    if (!lote.lecturas.empty() && (codigo == grpc::StatusCode::FAILED_PRECONDITION ||
                                   codigo == grpc::StatusCode::ALREADY_EXISTS || codigo == grpc::StatusCode::NOT_FOUND)) {
        // A precondition of ours, or the writes' own refusal? A change since the read says which.
        std::map<std::string, std::int64_t> versiones;
        // If this second look fails as well, the commit's original status is kept.
        if (versionesActuales(canal, token, lote.lecturas, versiones).ok() &&
            algunaCambio(canal, lote.lecturas, versiones))
            r.estado = abortado;
    }
    return r;
}

}  // namespace

DocumentosAlojados::DocumentosAlojados(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion)
    : canal_(std::move(canal)), autenticacion_(std::move(autenticacion)) {}

DocumentosAlojados::~DocumentosAlojados() = default;

std::string DocumentosAlojados::idAutomatico() { return embebido::idAlfanumerico(20); }

QCoro::Task<InstantaneaDocumento> DocumentosAlojados::leer(std::string ruta) {
    rutaNube::exigirRuta(ruta, true);
    // The local copy keeps the channel alive while the coroutine is suspended and the call uses
    // the raw pointer c. After the first co_await only locals are used, not members. consultar and
    // escribir follow the same pattern.
    auto canal = canal_;
    // Taken before the token is awaited, so it reflects the user signed in when the read was
    // requested.
    const std::string privada = partePrivadaDePerfil(ruta, autenticacion_->usuarioActual());
    std::string token = co_await autenticacion_->tokenIdentidad();
    CanalGrpc* c = canal.get();
    if (!privada.empty()) {
        // One's own profile: both parts, read at one moment.
        auto ambas = [c, token, rutas = std::vector<std::string>{ruta, privada}] {
            Respuesta<std::map<std::string, v1::Document>> r;
            r.estado = leerVarios(*c, token, rutas, r.valor);
            return r;
        };
        auto r = co_await canal->fuera(std::move(ambas));
        exigirEstadoOk(r.estado);
        // A part that was not found becomes an absent snapshot, so unirPerfil receives both parts
        // in either case.
        const auto parte = [&](const std::string& p) {
            const auto it = r.valor.find(c->raizDocumentos() + "/" + p);
            return it == r.valor.end() ? instantaneaAusente(p) : instantaneaDeDocumento(it->second, c->raizDocumentos());
        };
        co_return unirPerfil(parte(ruta), parte(privada));
    }
    // Named: GCC 12 mishandles a lambda temporary inside a co_await expression.
    auto llamada = [c, token, ruta] {
        v1::GetDocumentRequest peticion;
        peticion.set_name(c->raizDocumentos() + "/" + ruta);
        Respuesta<v1::Document> r;
        r.estado = c->stub().GetDocument(c->contexto(token, CanalGrpc::kPlazoLlamada).get(), peticion, &r.valor);
        return r;
    };
    auto r = co_await canal->fuera(std::move(llamada));
    // A missing document is a normal result here, so this test has to come before exigirEstadoOk,
    // which would raise it as an error.
    if (r.estado.error_code() == grpc::StatusCode::NOT_FOUND) co_return instantaneaAusente(ruta);
    exigirEstadoOk(r.estado);
    co_return instantaneaDeDocumento(r.valor, canal->raizDocumentos());
}

QCoro::Task<std::vector<InstantaneaDocumento>> DocumentosAlojados::consultar(Consulta consulta) {
    rutaNube::exigirRuta(consulta.coleccion, false);
    auto canal = canal_;
    v1::RunQueryRequest peticion;
    // The request is built before the token is awaited, so a query that cannot be translated fails
    // without contacting the service.
    peticion.set_parent(padreDeConsulta(consulta.coleccion, canal->raizDocumentos()));
    *peticion.mutable_structured_query() = aConsultaGrpc(consulta, canal->raizDocumentos());
    std::string token = co_await autenticacion_->tokenIdentidad();
    CanalGrpc* c = canal.get();
    auto llamada = [c, token, peticion] {
        Respuesta<std::vector<v1::Document>> r;
        auto contexto = c->contexto(token, CanalGrpc::kPlazoLlamada);
        auto lector = c->stub().RunQuery(contexto.get(), peticion);
        v1::RunQueryResponse respuesta;
        // The stream can also carry responses without a document, which are skipped.
        while (lector->Read(&respuesta))
            if (respuesta.has_document()) r.valor.push_back(std::move(*respuesta.mutable_document()));
        r.estado = lector->Finish();
        return r;
    };
    auto r = co_await canal->fuera(std::move(llamada));
    // Raised before any conversion, so a stream that broke off midway never passes for a complete
    // result.
    exigirEstadoOk(r.estado);
    std::vector<InstantaneaDocumento> documentos;
    documentos.reserve(r.valor.size());
    for (const auto& d : r.valor) documentos.push_back(instantaneaDeDocumento(d, canal->raizDocumentos()));
    co_return documentos;
}

// All paths are checked and all writes converted before anything is sent, so one bad path stops
// the whole batch. The writes then travel in a single commit, which the service applies entirely
// or not at all. If a document in lecturas has changed, the caller gets the aborted status as an
// error and has to read again before retrying.
QCoro::Task<> DocumentosAlojados::escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) {
    auto canal = canal_;
    Lote lote;
    for (const auto& e : escrituras) {
        rutaNube::exigirRuta(e.ruta, true);
        lote.escrituras.push_back(aEscrituraGrpc(e, canal->raizDocumentos()));
    }
    for (const auto& l : lecturas) rutaNube::exigirRuta(l.ruta, true);
    lote.lecturas = std::move(lecturas);
    std::string token = co_await autenticacion_->tokenIdentidad();
    CanalGrpc* c = canal.get();
    // The lambda is not mutable, so its lote is const and confirmar receives a copy it may
    // consume.
    auto llamada = [c, token, lote = std::move(lote)] { return confirmar(*c, token, lote); };
    auto r = co_await canal->fuera(std::move(llamada));
    exigirEstadoOk(r.estado);
}

Suscripcion DocumentosAlojados::escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar,
                                                  AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(ruta, true);
    // Must be worked out before ruta is moved below. The user signed in at the time of subscribing
    // decides whether there is a private part.
    std::string privada = partePrivadaDePerfil(ruta, autenticacion_->usuarioActual());
    return EscuchaGrpc::deDocumento(canal_, autenticacion_, std::move(ruta), std::move(privada), std::move(alCambiar),
                                    std::move(alFallar));
}

// Differs from escucharCambios only in the last argument to deConsulta, false here and true there.
Suscripcion DocumentosAlojados::escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar,
                                                 AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(consulta.coleccion, false);
    return EscuchaGrpc::deConsulta(canal_, autenticacion_, std::move(consulta), std::move(alCambiar),
                                   std::move(alFallar), false);
}

Suscripcion DocumentosAlojados::escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar,
                                                AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(consulta.coleccion, false);
    return EscuchaGrpc::deConsulta(canal_, autenticacion_, std::move(consulta), std::move(alCambiar),
                                   std::move(alFallar), true);
}

}  // namespace ralvenix::plugins::alojado
