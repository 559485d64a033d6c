#include "nucleoNube/alojado/GrpcCanal.h"

#include <cstdio>

#include "comunNube/ConexionFirestore.h"
#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::alojado {

bool direccionDeBucleLocal(const std::string& direccion) {
    std::string host = direccion;
    if (host.starts_with("[")) {
        host = host.substr(1, host.find(']') == std::string::npos ? std::string::npos : host.find(']') - 1);
    } else if (const auto dos = host.rfind(':'); dos != std::string::npos) {
        host = host.substr(0, dos);
    }
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal numbers.
    int partes[4];
    char resto = 0;
    if (std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &partes[0], &partes[1], &partes[2], &partes[3], &resto) != 4)
        return false;
    for (int p : partes)
        if (p < 0 || p > 255) return false;
    return partes[0] == 127;
}

CanalGrpc::CanalGrpc(OpcionesCanal opciones) {
    if (opciones.proyecto.empty())
        throw ErrorNube(codigoNube::kArgumentoInvalido, "falta el identificador del proyecto de nube");
    std::shared_ptr<grpc::ChannelCredentials> credenciales;
    std::string destino;
    if (!opciones.emulador.empty()) {
        if (!direccionDeBucleLocal(opciones.emulador))
            throw ErrorNube(codigoNube::kArgumentoInvalido,
                            "el emulador de documentos ha de estar en este equipo (127.0.0.1 o localhost), no en \"" +
                                opciones.emulador + "\"");
        credenciales = grpc::InsecureChannelCredentials();
        destino = opciones.emulador;
    } else {
        grpc::SslCredentialsOptions tls;
        tls.pem_root_certs = raicesDelSistemaPem();
        credenciales = grpc::SslCredentials(tls);
        destino = opciones.servicio;
    }
    grpc::ChannelArguments argumentos;
    // A connection that went silent (a dropped network) is noticed within a minute.
    argumentos.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 30'000);
    argumentos.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 10'000);
    argumentos.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 0);
    argumentos.SetInt(GRPC_ARG_MAX_RECEIVE_MESSAGE_LENGTH, 64 * 1024 * 1024);
    // A service back after an outage is connected to again within about a second, not after
    // gRPC's own growing wait of up to two minutes: the mirror's tries while it is out of
    // reach then find it at once.
    argumentos.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, 1000);
    argumentos.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 1000);
    canal_ = grpc::CreateCustomChannel(destino, credenciales, argumentos);
    stub_ = google::firestore::v1::Firestore::NewStub(canal_);
    baseDatos_ = "projects/" + opciones.proyecto + "/databases/(default)";
    raizDocumentos_ = baseDatos_ + "/documents";
    hilos_ = std::make_unique<QThreadPool>();
    hilos_->setMaxThreadCount(4);
}

CanalGrpc::~CanalGrpc() { hilos_->waitForDone(); }

std::unique_ptr<grpc::ClientContext> CanalGrpc::contexto(const std::string& token,
                                                         std::optional<std::chrono::milliseconds> plazo) const {
    auto c = std::make_unique<grpc::ClientContext>();
    if (!token.empty()) c->AddMetadata("authorization", "Bearer " + token);
    for (const auto& [nombre, valor] : cabecerasRutaFirestore(baseDatos_)) c->AddMetadata(nombre, valor);
    if (plazo) c->set_deadline(std::chrono::system_clock::now() + *plazo);
    return c;
}

}  // namespace ralvenix::plugins::alojado
