#include "http/ServidorHttp.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <stdexcept>
#include <thread>

namespace ralvenix::servidores {
namespace {

std::unique_ptr<httplib::Server> crearServidor(const EscuchaHttp& e) {
    if (!e.usaTls()) return std::make_unique<httplib::Server>();
    auto servidor = std::make_unique<httplib::SSLServer>(e.certificado.c_str(), e.clave.c_str());
    if (!servidor->is_valid())
        throw std::runtime_error("no se pudo cargar el certificado " + e.certificado + " con la clave " + e.clave);
    return servidor;
}

}  // namespace

ServidorHttp::ServidorHttp(EscuchaHttp escucha) : escucha_(std::move(escucha)), servidor_(crearServidor(escucha_)) {}

ServidorHttp::~ServidorHttp() = default;

int ServidorHttp::escuchar() {
    const auto& e = escucha_;
    const int puerto = e.puerto == 0 ? servidor_->bind_to_any_port(e.direccion)
                                     : (servidor_->bind_to_port(e.direccion, e.puerto) ? e.puerto : -1);
    if (puerto < 0) throw std::runtime_error("no se pudo escuchar en " + e.direccion + ":" + std::to_string(e.puerto));
    return puerto;
}

// The server's own stop does nothing before it runs; these two flags make a stop that
// comes first (a signal right after start-up) count.
void ServidorHttp::atender() {
    atendiendo_ = true;
    if (!detenido_) servidor_->listen_after_bind();
    atendiendo_ = false;
}

void ServidorHttp::detener() {
    detenido_ = true;
    while (atendiendo_ && !servidor_->is_running()) std::this_thread::yield();
    servidor_->stop();
}

void atenderHastaSenal(const std::function<ServicioEnMarcha()>& arrancar) {
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGINT);
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);
    const ServicioEnMarcha servicio = arrancar();
    std::thread([detener = servicio.detener, senales] {
        int senal = 0;
        sigwait(&senales, &senal);
        detener();
    }).detach();
    servicio.atender();
}

}  // namespace ralvenix::servidores
