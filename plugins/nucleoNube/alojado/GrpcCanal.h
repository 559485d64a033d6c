#pragma once
// The connection to the hosted document service: TLS with the system's certificate
// authorities, or plaintext to an emulator on this machine's loopback (never elsewhere).
// Every call carries the caller's identity token and the two routing headers the service
// asks for (without the resource prefix the emulator ends a Listen). Blocking calls run on
// the connection's own threads; their coroutine resumes on the caller's thread.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <google/firestore/v1/firestore.grpc.pb.h>
#include <grpcpp/grpcpp.h>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace ralvenix::plugins::alojado {

namespace v1 = google::firestore::v1;

struct OpcionesCanal {
    std::string proyecto;  // the cloud project's id
    // "127.0.0.1:8080": an emulator on loopback, plaintext. Empty: the hosted service.
    std::string emulador;
    std::string servicio = "firestore.googleapis.com:443";
};

// Whether `direccion` ("host:puerto") is on this machine's loopback.
bool direccionDeBucleLocal(const std::string& direccion);

class CanalGrpc {
public:
    // Raises invalid-argument for an emulator address off loopback or an empty project.
    explicit CanalGrpc(OpcionesCanal opciones);
    ~CanalGrpc();

    const std::string& baseDatos() const { return baseDatos_; }            // projects/{id}/databases/(default)
    const std::string& raizDocumentos() const { return raizDocumentos_; }  // …/documents
    google::firestore::v1::Firestore::Stub& stub() { return *stub_; }

    // A call's context: the token (none when empty: the rules see nobody), the routing
    // headers and, for a call that is not a stream, a deadline.
    std::unique_ptr<grpc::ClientContext> contexto(const std::string& token,
                                                  std::optional<std::chrono::milliseconds> plazo) const;

    // Runs `llamada` (blocking) on the connection's threads; the result comes back on the
    // caller's thread. `llamada` must not throw.
    template <class F>
    auto fuera(F llamada) -> QCoro::Task<decltype(llamada())> {
        auto futuro = QtConcurrent::run(hilos_.get(), std::move(llamada));
        auto resultado = co_await futuro;
        co_return resultado;
    }

    static constexpr std::chrono::milliseconds kPlazoLlamada{60'000};

private:
    std::string baseDatos_, raizDocumentos_;
    std::shared_ptr<grpc::Channel> canal_;
    std::unique_ptr<google::firestore::v1::Firestore::Stub> stub_;
    std::unique_ptr<QThreadPool> hilos_;
};

}  // namespace ralvenix::plugins::alojado
