// A live query on the hosted client whose service, a scripted peer on the loopback, counts
// another result than the client holds (an existence filter that does not match, as after a
// document left the result while the client was away): the client drops its result and its
// resume token, reads the target again from scratch, and its events stay right.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <grpcpp/grpcpp.h>

#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "plugins/nube/EmuladorDocumentos.h"

namespace ralvenix::plugins::pruebas {
namespace {

namespace v1 = google::firestore::v1;

const std::string kRaiz = "projects/demo/databases/(default)/documents";

// The peer's script: the first stream brings "A" and "B" and then counts one document; the
// next ones bring only "A" (B has gone meanwhile).
class PeerListen final : public v1::Firestore::Service {
public:
    grpc::Status Listen(grpc::ServerContext*,
                        grpc::ServerReaderWriter<v1::ListenResponse, v1::ListenRequest>* flujo) override {
        v1::ListenRequest alta;
        if (!flujo->Read(&alta)) return grpc::Status::OK;
        const int n = ++flujos_;
        {
            std::lock_guard cerrojo(m_);
            tokensRecibidos_.push_back(alta.add_target().resume_token());
        }
        const int objetivo = alta.add_target().target_id();
        const auto cambio = [&](v1::TargetChange::TargetChangeType tipo, bool soloEste) {
            v1::ListenResponse r;
            auto* t = r.mutable_target_change();
            t->set_target_change_type(tipo);
            if (soloEste) t->add_target_ids(objetivo);
            if (tipo != v1::TargetChange::ADD) {
                t->set_resume_token("token-" + std::to_string(n));
                t->mutable_read_time()->set_seconds(1'700'000'000 + n);
            }
            flujo->Write(r);
        };
        cambio(v1::TargetChange::ADD, true);
        for (const char* id : n == 1 ? std::vector<const char*>{"A", "B"} : std::vector<const char*>{"A"}) {
            v1::ListenResponse r;
            auto* c = r.mutable_document_change();
            auto* d = c->mutable_document();
            d->set_name(kRaiz + "/productores/" + id);
            (*d->mutable_fields())["nombre"].set_string_value(id);
            d->mutable_create_time()->set_seconds(1'700'000'000);
            d->mutable_update_time()->set_seconds(1'700'000'000);
            c->add_target_ids(objetivo);
            flujo->Write(r);
        }
        cambio(v1::TargetChange::CURRENT, true);
        cambio(v1::TargetChange::NO_CHANGE, false);
        if (n == 1) {
            v1::ListenResponse r;
            r.mutable_filter()->set_target_id(objetivo);
            r.mutable_filter()->set_count(1);
            flujo->Write(r);
        }
        while (flujo->Read(&alta)) {
        }  // open until the client leaves
        return grpc::Status::OK;
    }

    int flujos() const { return flujos_; }
    std::vector<std::string> tokensRecibidos() {
        std::lock_guard cerrojo(m_);
        return tokensRecibidos_;
    }

private:
    std::atomic<int> flujos_{0};
    std::mutex m_;
    std::vector<std::string> tokensRecibidos_;
};

std::vector<std::string> idsDe(const std::vector<InstantaneaDocumento>& documentos) {
    std::vector<std::string> r;
    for (const auto& d : documentos) r.push_back(d.id);
    return r;
}

TEST(EscuchaReinicio, UnConteoQueNoCuadraLeeElObjetivoDeNuevo) {
    PeerListen peer;
    int puerto = 0;
    grpc::ServerBuilder constructor;
    constructor.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &puerto);
    constructor.RegisterService(&peer);
    const std::unique_ptr<grpc::Server> servidor = constructor.BuildAndStart();
    ASSERT_GT(puerto, 0);

    const BaseDatosNube db(std::make_shared<alojado::DocumentosAlojados>(
        std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{"demo", "127.0.0.1:" + std::to_string(puerto)}),
        std::make_shared<AccesoDueno>()));
    std::vector<InstantaneaConsulta> eventos;
    std::string fallo;
    {
        Suscripcion s = db.coleccion("productores").escuchar([&](const InstantaneaConsulta& i) { eventos.push_back(i); },
                                                             [&](const ErrorNube& e) { fallo = e.codigo(); });
        ASSERT_TRUE(esperarQue([&] { return eventos.size() >= 2; }));
        dejarPasar();
    }
    servidor->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(1));

    EXPECT_EQ(fallo, "");
    EXPECT_EQ(peer.flujos(), 2);
    EXPECT_EQ(peer.tokensRecibidos(), (std::vector<std::string>{"", ""})) << "the second read starts from scratch";
    ASSERT_EQ(eventos.size(), 2u);
    EXPECT_EQ(idsDe(eventos[0].documentos), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(idsDe(eventos[1].documentos), (std::vector<std::string>{"A"}));
    ASSERT_EQ(eventos[1].cambios.size(), 1u) << "A stays as it was: only B's leaving is news";
    EXPECT_EQ(eventos[1].cambios[0].tipo, TipoCambio::eliminado);
    EXPECT_EQ(eventos[1].cambios[0].documento.id, "B");
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
