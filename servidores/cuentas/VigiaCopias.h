#pragma once
// Watches every user's backups (the collection group "CopiaSeguridad") through one live
// query on the document service, with administrator rights, and calls `alAparecer` with
// the user id of each user whose backups changed, once the service says the result is
// consistent (the existence filters of a resumed stream need nothing: only additions
// matter here, and they always come as changes). The account service prunes there what is beyond the seventh backup: the
// access rules cannot count, so a backup is removed as it appears rather than refused.
//
// A live query, not a sweep at intervals: nothing is read while nothing changes. At each
// (re)connection the service sends what is there (every user with backups is called
// once); a broken stream opens again after a pause that grows, from its resume token.
// A user whose call failed is called again at the next consistent point.
//
// Runs on a thread of its own from construction to destruction.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "cuentas/CredencialAdmin.h"

namespace grpc {
class ClientContext;
}

namespace ralvenix::cuentas {

struct OpcionesVigiaCopias {
    std::string projectId;
    std::string emulador;  // "127.0.0.1:8080": the emulator, in clear; empty: the hosted service
    std::shared_ptr<CredencialAdmin> credencial;
    std::chrono::milliseconds pausaInicial{500};
    std::chrono::milliseconds pausaMaxima{60'000};
};

class VigiaCopias {
public:
    VigiaCopias(OpcionesVigiaCopias opciones, std::function<void(const std::string& uid)> alAparecer);
    ~VigiaCopias();

    VigiaCopias(const VigiaCopias&) = delete;
    VigiaCopias& operator=(const VigiaCopias&) = delete;

    // How many times the live query has reached a consistent point (for tests and logs).
    int puntosConsistentes() const;

private:
    void correr();
    // One stream, until it ends; false when it ended because the watch is stopping.
    bool escuchar(std::string& tokenReanudacion);
    void atenderPendientes(std::set<std::string>& pendientes);

    struct Conexion;

    OpcionesVigiaCopias opciones_;
    std::function<void(const std::string&)> alAparecer_;
    std::string baseDatos_;
    std::unique_ptr<Conexion> conexion_;

    mutable std::mutex m_;
    std::condition_variable despertar_;
    bool parar_ = false;
    grpc::ClientContext* contexto_ = nullptr;  // of the open stream, to cancel it
    int puntos_ = 0;
    std::thread hilo_;
};

}  // namespace ralvenix::cuentas
