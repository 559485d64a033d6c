#include "nucleoNube/alojado/EscuchaGrpc.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <QObject>
#include <QTimer>

#include "documentosNube/EvaluacionConsulta.h"
#include "nucleoNube/alojado/ConsultaGrpc.h"
#include "nucleoNube/alojado/DocumentoGrpc.h"
#include "nucleoNube/alojado/GrpcEstado.h"
#include "nucleoNube/alojado/PerfilAlojado.h"

namespace ralvenix::plugins::alojado {
namespace {

constexpr std::int32_t kObjetivo = 1;
constexpr int kReiniciosPorComprobacion = 5;

// What the stream's thread shares with the listener: the call to cancel.
struct Flujo {
    std::mutex m;
    grpc::ClientContext* contexto = nullptr;
    bool cancelado = false;

    void cancelar() {
        std::lock_guard cerrojo(m);
        cancelado = true;
        if (contexto) contexto->TryCancel();
    }
};

// Statuses after which the stream is opened again; any other ends the listen.
bool pasajero(grpc::StatusCode c) {
    switch (c) {
        case grpc::StatusCode::OK:
        case grpc::StatusCode::CANCELLED:
        case grpc::StatusCode::UNKNOWN:
        case grpc::StatusCode::DEADLINE_EXCEEDED:
        case grpc::StatusCode::RESOURCE_EXHAUSTED:
        case grpc::StatusCode::ABORTED:
        case grpc::StatusCode::INTERNAL:
        case grpc::StatusCode::UNAVAILABLE:
        case grpc::StatusCode::UNAUTHENTICATED: return true;
        default: return false;
    }
}

class Escucha : public std::enable_shared_from_this<Escucha> {
public:
    Escucha(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion, AlFallarEscucha alFallar)
        : canal_(std::move(canal)), autenticacion_(std::move(autenticacion)), alFallar_(std::move(alFallar)),
          contexto_(std::make_unique<QObject>()) {}

    ~Escucha() {
        detener();
        // It may be delivering the call that drops the listen: deleted once that is over.
        contexto_.release()->deleteLater();
    }

    // A document target (with the private part of one's own profile) or a query target.
    std::string ruta, partePrivada;
    std::optional<Consulta> consulta;
    AlCambiarDocumento alDocumento;
    AlCambiarConsulta alConsulta;
    bool soloCambios = false;

    void abrir() {
        if (terminada_) return;
        // The token is asked for on this thread; the stream starts once it is at hand.
        auto tarea = [](std::weak_ptr<Escucha> debil, std::shared_ptr<IAutenticacion> autenticacion) -> QCoro::Task<> {
            std::string token;
            try {
                token = co_await autenticacion->tokenIdentidad();
            } catch (const ErrorNube& e) {
                if (auto yo = debil.lock()) yo->fallar(e);
                co_return;
            }
            if (auto yo = debil.lock()) yo->arrancarFlujo(std::move(token));
        };
        (void)tarea(weak_from_this(), autenticacion_);
    }

    void detener() {
        terminada_ = true;
        if (vigia_) vigia_->stop();
        if (flujo_) flujo_->cancelar();
        if (hilo_.joinable()) hilo_.join();
    }

private:
    void arrancarFlujo(std::string token) {
        if (terminada_) return;
        if (hilo_.joinable()) hilo_.join();  // the previous stream has ended: it told us so
        flujo_ = std::make_shared<Flujo>();
        porComprobar_ = true;
        token_ = token;
        v1::ListenRequest alta;
        alta.set_database(canal_->baseDatos());
        auto* objetivo = alta.mutable_add_target();
        objetivo->set_target_id(kObjetivo);
        if (!tokenReanudacion_.empty()) objetivo->set_resume_token(tokenReanudacion_);
        if (consulta) {
            auto* q = objetivo->mutable_query();
            q->set_parent(padreDeConsulta(consulta->coleccion, canal_->raizDocumentos()));
            *q->mutable_structured_query() = aConsultaGrpc(*consulta, canal_->raizDocumentos());
        } else {
            objetivo->mutable_documents()->add_documents(canal_->raizDocumentos() + "/" + ruta);
            if (!partePrivada.empty())
                objetivo->mutable_documents()->add_documents(canal_->raizDocumentos() + "/" + partePrivada);
        }
        vigilarSilencio();
        hilo_ = std::thread(&Escucha::leerFlujo, canal_, std::move(token), std::move(alta), flujo_, contexto_.get(),
                            weak_from_this());
    }

    // On the stream's thread: every answer, then the stream's end, go to the listener's thread.
    static void leerFlujo(std::shared_ptr<CanalGrpc> canal, std::string token, v1::ListenRequest alta,
                          std::shared_ptr<Flujo> flujo, QObject* contexto, std::weak_ptr<Escucha> debil) {
        auto ctx = canal->contexto(token, std::nullopt);
        grpc::Status estado(grpc::StatusCode::CANCELLED, "cancelada");
        bool abierto = false;
        {
            std::lock_guard cerrojo(flujo->m);
            abierto = !flujo->cancelado;
            if (abierto) flujo->contexto = ctx.get();
        }
        if (abierto) {
            auto flujoGrpc = canal->stub().Listen(ctx.get());
            if (flujoGrpc->Write(alta)) {
                v1::ListenResponse respuesta;
                while (flujoGrpc->Read(&respuesta))
                    QMetaObject::invokeMethod(
                        contexto,
                        [debil, flujo, r = std::move(respuesta)] {
                            auto yo = debil.lock();
                            if (yo && yo->flujo_ == flujo) yo->procesar(r);
                        },
                        Qt::QueuedConnection);
            }
            estado = flujoGrpc->Finish();
            std::lock_guard cerrojo(flujo->m);
            flujo->contexto = nullptr;
        }
        QMetaObject::invokeMethod(
            contexto,
            [debil, flujo, estado] {
                auto yo = debil.lock();
                if (yo && yo->flujo_ == flujo) yo->alTerminarFlujo(estado);
            },
            Qt::QueuedConnection);
    }

    void procesar(const v1::ListenResponse& r) {
        if (terminada_) return;
        // A bare mark changes nothing; a consistent point stops the watch below.
        if (!(r.has_target_change() && r.target_change().target_change_type() == v1::TargetChange::NO_CHANGE))
            vigilarSilencio();
        switch (r.response_type_case()) {
            case v1::ListenResponse::kTargetChange: alCambiarObjetivo(r.target_change()); break;
            case v1::ListenResponse::kDocumentChange: {
                const auto& c = r.document_change();
                const std::string& nombre = c.document().name();
                if (std::find(c.target_ids().begin(), c.target_ids().end(), kObjetivo) != c.target_ids().end()) {
                    try {
                        documentos_[nombre] = instantaneaDeDocumento(c.document(), canal_->raizDocumentos());
                    } catch (const ErrorNube& e) {
                        fallar(e);
                    }
                } else if (std::find(c.removed_target_ids().begin(), c.removed_target_ids().end(), kObjetivo) !=
                           c.removed_target_ids().end()) {
                    documentos_.erase(nombre);
                }
                break;
            }
            case v1::ListenResponse::kDocumentDelete: documentos_.erase(r.document_delete().document()); break;
            case v1::ListenResponse::kDocumentRemove: documentos_.erase(r.document_remove().document()); break;
            case v1::ListenResponse::kFilter:
                // The service counts another result than ours: start the target over.
                if (r.filter().target_id() == kObjetivo &&
                    static_cast<std::size_t>(r.filter().count()) != documentos_.size())
                    empezarDeNuevo();
                break;
            default: break;
        }
    }

    void alCambiarObjetivo(const v1::TargetChange& t) {
        const bool nuestro =
            t.target_ids().empty() || std::find(t.target_ids().begin(), t.target_ids().end(), kObjetivo) != t.target_ids().end();
        if (!nuestro) return;
        switch (t.target_change_type()) {
            case v1::TargetChange::REMOVE:
                fallar(t.has_cause() ? ErrorNube(codigoDeEstado(static_cast<grpc::StatusCode>(t.cause().code())),
                                                 t.cause().message())
                                     : ErrorNube(codigoNube::kInterno, "el servicio retiró la escucha"));
                return;
            case v1::TargetChange::CURRENT: actual_ = true; break;
            case v1::TargetChange::RESET:
                documentos_.clear();
                actual_ = false;
                break;
            case v1::TargetChange::NO_CHANGE:
                // A consistent point of every target: the result as it stands is an event.
                if (t.target_ids().empty() && t.has_read_time() && actual_) {
                    pausaMs_ = EscuchaGrpc::kPausaInicialMs;
                    silencioMs_ = EscuchaGrpc::kSilencioInicialMs;
                    if (vigia_) vigia_->stop();
                    if (!t.resume_token().empty()) tokenReanudacion_ = t.resume_token();
                    avisar();
                    if (std::exchange(porComprobar_, false)) comprobar(t.read_time());
                }
                return;
            default: break;
        }
    }

    // A stream whose result is not consistent yet and that has gone silent is stuck: the
    // local emulator, now and then, takes a target in while a commit is under way and then
    // never marks a consistent point, sending nothing more. Such a stream is opened again,
    // its target from the start; the silence allowed grows with each reopening in a row, so
    // that a slow link is not reopened over and over. Armed when a stream opens and at each
    // answer, stopped at a consistent point.
    void vigilarSilencio() {
        if (!vigia_) {
            vigia_ = new QTimer(contexto_.get());
            vigia_->setSingleShot(true);
            QObject::connect(vigia_, &QTimer::timeout, contexto_.get(), [debil = weak_from_this()] {
                auto yo = debil.lock();
                if (!yo || yo->terminada_) return;
                yo->silencioMs_ = std::min(yo->silencioMs_ * 2, EscuchaGrpc::kSilencioMaximoMs);
                yo->empezarDeNuevo();
            });
        }
        vigia_->start(silencioMs_);
    }

    // The first result a stream calls current is read again as of its read time: a service
    // that let a commit slip between taking the target in and calling it current (the local
    // emulator does, now and then) would otherwise leave that change out until the next
    // one in the same result. Another result starts the target over. A query's listen
    // only: a document's stream is read again by the caller's own reads.
    void comprobar(const google::protobuf::Timestamp& momento) {
        if (!consulta) return;
        std::map<std::string, std::int64_t> tenidos;
        for (const auto& [nombre, d] : documentos_) tenidos[nombre] = d.version;
        v1::RunQueryRequest peticion;
        peticion.set_parent(padreDeConsulta(consulta->coleccion, canal_->raizDocumentos()));
        *peticion.mutable_structured_query() = aConsultaGrpc(*consulta, canal_->raizDocumentos());
        // Names and versions are all the check needs.
        peticion.mutable_structured_query()->mutable_select()->add_fields()->set_field_path("__name__");
        *peticion.mutable_read_time() = momento;
        auto tarea = [](std::weak_ptr<Escucha> debil, std::shared_ptr<CanalGrpc> canal, std::string token,
                        v1::RunQueryRequest peticion, std::shared_ptr<Flujo> flujo,
                        std::map<std::string, std::int64_t> tenidos) -> QCoro::Task<> {
            CanalGrpc* c = canal.get();
            auto leer = [c, token, peticion] {
                std::pair<grpc::Status, std::map<std::string, std::int64_t>> r;
                auto contexto = c->contexto(token, CanalGrpc::kPlazoLlamada);
                auto lector = c->stub().RunQuery(contexto.get(), peticion);
                v1::RunQueryResponse respuesta;
                while (lector->Read(&respuesta))
                    if (respuesta.has_document()) {
                        const auto& t = respuesta.document().update_time();
                        r.second[respuesta.document().name()] = t.seconds() * 1'000'000 + t.nanos() / 1000;
                    }
                r.first = lector->Finish();
                return r;
            };
            auto leido = co_await canal->fuera(std::move(leer));
            auto yo = debil.lock();
            // Unreadable now (a broken link, a refusal): the stream itself says so.
            if (!yo || yo->terminada_ || yo->flujo_ != flujo || !leido.first.ok()) co_return;
            if (leido.second == tenidos) {
                yo->reiniciosPorComprobacion_ = 0;
                co_return;
            }
            // A service that keeps disagreeing with its own reads is not restarted forever.
            if (++yo->reiniciosPorComprobacion_ <= kReiniciosPorComprobacion) yo->empezarDeNuevo();
        };
        (void)tarea(weak_from_this(), canal_, token_, std::move(peticion), flujo_, std::move(tenidos));
    }

    void empezarDeNuevo() {
        documentos_.clear();
        actual_ = false;
        tokenReanudacion_.clear();
        reabrirYa_ = true;
        if (flujo_) flujo_->cancelar();
    }

    void alTerminarFlujo(const grpc::Status& estado) {
        if (terminada_) return;
        if (vigia_) vigia_->stop();
        actual_ = false;
        if (reabrirYa_) {
            reabrirYa_ = false;
            abrir();
            return;
        }
        if (!pasajero(estado.error_code())) {
            fallar(errorDeEstado(estado));
            return;
        }
        // Broken: open again after a pause that grows while the breaks go on.
        const int pausa = pausaMs_;
        pausaMs_ = std::min(pausaMs_ * 2, EscuchaGrpc::kPausaMaximaMs);
        QTimer::singleShot(pausa, contexto_.get(), [debil = weak_from_this()] {
            if (auto yo = debil.lock()) yo->abrir();
        });
    }

    void fallar(const ErrorNube& e) {
        if (terminada_) return;
        terminada_ = true;
        if (vigia_) vigia_->stop();
        if (flujo_) flujo_->cancelar();
        if (alFallar_) alFallar_(e);
    }

    void avisar() {
        if (!consulta) {
            InstantaneaDocumento d = escuchado(ruta);
            std::int64_t versionPrivada = 0;
            if (!partePrivada.empty()) {
                const InstantaneaDocumento privado = escuchado(partePrivada);
                versionPrivada = privado.version;
                d = unirPerfil(std::move(d), privado);
            }
            if (avisado_ && d.existe == ultimoDocumento_.existe && d.version == ultimoDocumento_.version &&
                versionPrivada == ultimaVersionPrivada_)
                return;
            avisado_ = true;
            ultimoDocumento_ = d;
            ultimaVersionPrivada_ = versionPrivada;
            if (alDocumento) alDocumento(d);
            return;
        }
        std::vector<InstantaneaDocumento> nuevos;
        nuevos.reserve(documentos_.size());
        for (const auto& [nombre, d] : documentos_) nuevos.push_back(d);
        const auto orden = ordenEfectivo(*consulta);
        std::sort(nuevos.begin(), nuevos.end(),
                  [&](const InstantaneaDocumento& a, const InstantaneaDocumento& b) { return compararSegun(orden, a, b) < 0; });
        if (consulta->limite && nuevos.size() > *consulta->limite) nuevos.resize(*consulta->limite);

        InstantaneaConsulta evento;
        std::map<std::string, int> antes, despues;
        for (std::size_t i = 0; i < emitidos_.size(); ++i) antes[emitidos_[i].ruta] = static_cast<int>(i);
        for (std::size_t i = 0; i < nuevos.size(); ++i) despues[nuevos[i].ruta] = static_cast<int>(i);
        for (std::size_t i = 0; i < emitidos_.size(); ++i)
            if (!despues.count(emitidos_[i].ruta))
                evento.cambios.push_back({TipoCambio::eliminado, emitidos_[i], static_cast<int>(i), -1});
        for (std::size_t i = 0; i < nuevos.size(); ++i) {
            const auto it = antes.find(nuevos[i].ruta);
            if (it == antes.end())
                evento.cambios.push_back({TipoCambio::agregado, nuevos[i], -1, static_cast<int>(i)});
            else if (emitidos_[static_cast<std::size_t>(it->second)].version != nuevos[i].version)
                evento.cambios.push_back({TipoCambio::modificado, nuevos[i], it->second, static_cast<int>(i)});
        }
        if (avisado_ && evento.cambios.empty()) return;
        avisado_ = true;
        emitidos_ = nuevos;
        if (!soloCambios) evento.documentos = std::move(nuevos);
        if (alConsulta) alConsulta(evento);
    }

    // A document of a document target as the stream left it.
    InstantaneaDocumento escuchado(const std::string& r) const {
        const auto it = documentos_.find(canal_->raizDocumentos() + "/" + r);
        return it == documentos_.end() ? instantaneaAusente(r) : it->second;
    }

    std::shared_ptr<CanalGrpc> canal_;
    std::shared_ptr<IAutenticacion> autenticacion_;
    AlFallarEscucha alFallar_;
    // Lives on the listener's thread: the stream's answers are delivered through it.
    std::unique_ptr<QObject> contexto_;
    std::thread hilo_;
    std::shared_ptr<Flujo> flujo_;
    bool terminada_ = false, actual_ = false, reabrirYa_ = false, avisado_ = false;
    // Whether this stream's first consistent point is still to be checked, and how many
    // restarts in a row a check has asked for.
    bool porComprobar_ = false;
    int reiniciosPorComprobacion_ = 0;
    std::string token_;
    int pausaMs_ = EscuchaGrpc::kPausaInicialMs;
    int silencioMs_ = EscuchaGrpc::kSilencioInicialMs;
    QTimer* vigia_ = nullptr;  // owned by contexto_
    std::string tokenReanudacion_;
    std::map<std::string, InstantaneaDocumento> documentos_;  // by the service's name
    std::vector<InstantaneaDocumento> emitidos_;
    InstantaneaDocumento ultimoDocumento_;
    std::int64_t ultimaVersionPrivada_ = 0;
};

Suscripcion suscribir(std::shared_ptr<Escucha> e) {
    e->abrir();
    return Suscripcion([e] { e->detener(); });
}

}  // namespace

Suscripcion EscuchaGrpc::deDocumento(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion,
                                     std::string ruta, std::string partePrivada, AlCambiarDocumento alCambiar,
                                     AlFallarEscucha alFallar) {
    auto e = std::make_shared<Escucha>(std::move(canal), std::move(autenticacion), std::move(alFallar));
    e->ruta = std::move(ruta);
    e->partePrivada = std::move(partePrivada);
    e->alDocumento = std::move(alCambiar);
    return suscribir(std::move(e));
}

Suscripcion EscuchaGrpc::deConsulta(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion,
                                    Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar,
                                    bool soloCambios) {
    auto e = std::make_shared<Escucha>(std::move(canal), std::move(autenticacion), std::move(alFallar));
    e->consulta = std::move(consulta);
    e->alConsulta = std::move(alCambiar);
    e->soloCambios = soloCambios;
    return suscribir(std::move(e));
}

}  // namespace ralvenix::plugins::alojado
