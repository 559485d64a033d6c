// A live query on the hosted client whose service, a scripted peer on the loopback, leaves
// the client's result in doubt, and the client reads its target again from scratch (no
// resume token) with its events staying right:
// - the service counts another result than the client holds (an existence filter that does
//   not match, as after a document left the result while the client was away);
// - the service calls the target current and then falls silent, never marking a
//   consistent point (the local emulator does so now and then when a commit meets the
//   target being taken in).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

#include <grpcpp/grpcpp.h>

#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "nucleoNube/alojado/EscuchaGrpc.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "plugins/nube/EmuladorDocumentos.h"

namespace ralvenix::plugins::pruebas {
namespace {

namespace v1 = google::firestore::v1;

const std::string kRaiz = "projects/demo/databases/(default)/documents";

// What the peer writes on one stream of its script.
class RespuestasListen {
public:
    RespuestasListen(grpc::ServerReaderWriter<v1::ListenResponse, v1::ListenRequest>* flujo, int objetivo, int n)
        : flujo_(flujo), objetivo_(objetivo), n_(n) {}

    // A change of this stream's target (`soloEste`), or of every target.
    void cambio(v1::TargetChange::TargetChangeType tipo, bool soloEste = true) {
        v1::ListenResponse r;
        auto* t = r.mutable_target_change();
        t->set_target_change_type(tipo);
        if (soloEste) t->add_target_ids(objetivo_);
        if (tipo != v1::TargetChange::ADD) {
            t->set_resume_token("token-" + std::to_string(n_));
            t->mutable_read_time()->set_seconds(1'700'000'000 + n_);
        }
        flujo_->Write(r);
    }
    void documentos(const std::vector<const char*>& ids) {
        for (const char* id : ids) {
            v1::ListenResponse r;
            auto* c = r.mutable_document_change();
            auto* d = c->mutable_document();
            d->set_name(kRaiz + "/productores/" + id);
            (*d->mutable_fields())["nombre"].set_string_value(id);
            d->mutable_create_time()->set_seconds(1'700'000'000);
            d->mutable_update_time()->set_seconds(1'700'000'000);
            c->add_target_ids(objetivo_);
            flujo_->Write(r);
        }
    }
    void conteo(int cuantos) {
        v1::ListenResponse r;
        r.mutable_filter()->set_target_id(objetivo_);
        r.mutable_filter()->set_count(cuantos);
        flujo_->Write(r);
    }
    // The target's documents, current, and a consistent point.
    void resultado(const std::vector<const char*>& ids) {
        cambio(v1::TargetChange::ADD);
        documentos(ids);
        cambio(v1::TargetChange::CURRENT);
        cambio(v1::TargetChange::NO_CHANGE, false);
    }

private:
    grpc::ServerReaderWriter<v1::ListenResponse, v1::ListenRequest>* flujo_;
    int objetivo_, n_;
};

// Plays its script on each stream (numbered from 1), then keeps the stream open until the
// client leaves; records the resume token each stream was opened with.
class PeerListen final : public v1::Firestore::Service {
public:
    using Guion = std::function<void(int n, RespuestasListen&)>;
    explicit PeerListen(Guion guion) : guion_(std::move(guion)) {}

    grpc::Status Listen(grpc::ServerContext*,
                        grpc::ServerReaderWriter<v1::ListenResponse, v1::ListenRequest>* flujo) override {
        v1::ListenRequest alta;
        if (!flujo->Read(&alta)) return grpc::Status::OK;
        const int n = ++flujos_;
        {
            std::lock_guard cerrojo(m_);
            tokensRecibidos_.push_back(alta.add_target().resume_token());
        }
        RespuestasListen respuestas(flujo, alta.add_target().target_id(), n);
        guion_(n, respuestas);
        while (flujo->Read(&alta)) {
        }
        return grpc::Status::OK;
    }

    int flujos() const { return flujos_; }
    std::vector<std::string> tokensRecibidos() {
        std::lock_guard cerrojo(m_);
        return tokensRecibidos_;
    }

private:
    Guion guion_;
    std::atomic<int> flujos_{0};
    std::mutex m_;
    std::vector<std::string> tokensRecibidos_;
};

std::vector<std::string> idsDe(const std::vector<InstantaneaDocumento>& documentos) {
    std::vector<std::string> r;
    for (const auto& d : documentos) r.push_back(d.id);
    return r;
}

// Listens to "productores" on a peer playing `guion` until `cuantos` events came.
struct Escuchado {
    int flujos = 0;
    std::vector<std::string> tokens;
    std::vector<InstantaneaConsulta> eventos;
    std::string fallo;
};
Escuchado escucharHasta(PeerListen::Guion guion, std::size_t cuantos, int esperaMs) {
    PeerListen peer(std::move(guion));
    int puerto = 0;
    grpc::ServerBuilder constructor;
    constructor.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &puerto);
    constructor.RegisterService(&peer);
    const std::unique_ptr<grpc::Server> servidor = constructor.BuildAndStart();
    EXPECT_GT(puerto, 0);

    const BaseDatosNube db(std::make_shared<alojado::DocumentosAlojados>(
        std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{"demo", "127.0.0.1:" + std::to_string(puerto)}),
        std::make_shared<AccesoDueno>()));
    Escuchado r;
    {
        Suscripcion s = db.coleccion("productores").escuchar([&](const InstantaneaConsulta& i) { r.eventos.push_back(i); },
                                                             [&](const ErrorNube& e) { r.fallo = e.codigo(); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return r.eventos.size() >= cuantos; }, esperaMs));
        dejarPasar();
    }
    servidor->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(1));
    r.flujos = peer.flujos();
    r.tokens = peer.tokensRecibidos();
    return r;
}

TEST(EscuchaReinicio, UnConteoQueNoCuadraLeeElObjetivoDeNuevo) {
    // The first stream brings "A" and "B" and then counts one document; the next ones bring
    // only "A" (B has gone meanwhile).
    const Escuchado r = escucharHasta(
        [](int n, RespuestasListen& peer) {
            if (n > 1) return peer.resultado({"A"});
            peer.resultado({"A", "B"});
            peer.conteo(1);
        },
        2, 5000);

    EXPECT_EQ(r.fallo, "");
    EXPECT_EQ(r.flujos, 2);
    EXPECT_EQ(r.tokens, (std::vector<std::string>{"", ""})) << "the second read starts from scratch";
    ASSERT_EQ(r.eventos.size(), 2u);
    EXPECT_EQ(idsDe(r.eventos[0].documentos), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(idsDe(r.eventos[1].documentos), (std::vector<std::string>{"A"}));
    ASSERT_EQ(r.eventos[1].cambios.size(), 1u) << "A stays as it was: only B's leaving is news";
    EXPECT_EQ(r.eventos[1].cambios[0].tipo, TipoCambio::eliminado);
    EXPECT_EQ(r.eventos[1].cambios[0].documento.id, "B");
}

TEST(EscuchaReinicio, UnObjetivoActualSinPuntoConsistenteSeLeeDeNuevo) {
    // The first stream brings "A", calls the target current and says nothing more ("B",
    // committed meanwhile, never comes); the next one brings both with a consistent point.
    const Escuchado r = escucharHasta(
        [](int n, RespuestasListen& peer) {
            if (n > 1) return peer.resultado({"A", "B"});
            peer.cambio(v1::TargetChange::ADD);
            peer.documentos({"A"});
            peer.cambio(v1::TargetChange::CURRENT);
        },
        1, alojado::EscuchaGrpc::kSilencioInicialMs + 5000);

    EXPECT_EQ(r.fallo, "");
    EXPECT_EQ(r.flujos, 2);
    EXPECT_EQ(r.tokens, (std::vector<std::string>{"", ""}))
        << "a target current without a consistent point gives no resume token";
    ASSERT_EQ(r.eventos.size(), 1u) << "nothing is an event before a consistent point";
    EXPECT_EQ(idsDe(r.eventos[0].documentos), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
