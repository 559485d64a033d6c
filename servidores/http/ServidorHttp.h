#pragma once
// What the services' HTTP(S) servers share (cpp-httplib): where they listen, HTTPS with a
// certificate, and a start and stop that work in either order.
//
// Threads: escuchar() and atender() on one thread (atender() blocks); detener() from any
// thread, before or while atender() runs (atender() then returns, once the requests in
// progress are answered).

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace ralvenix::servidores {

struct EscuchaHttp {
    std::string direccion = "127.0.0.1";
    int puerto = 0;           // 0: any free port
    std::string certificado;  // PEM files; both given: HTTPS
    std::string clave;

    bool usaTls() const { return !certificado.empty() || !clave.empty(); }
    bool esLocal() const { return direccion == "127.0.0.1" || direccion == "::1" || direccion == "localhost"; }
};

class ServidorHttp {
public:
    // Raises std::runtime_error when the certificate or key cannot be loaded.
    explicit ServidorHttp(EscuchaHttp escucha);
    ~ServidorHttp();

    // Where the handlers go.
    httplib::Server& http() { return *servidor_; }

    // Binds the address; gives the port (the chosen one when it says 0). Raises
    // std::runtime_error when it cannot bind.
    int escuchar();
    void atender();
    void detener();

private:
    EscuchaHttp escucha_;
    std::unique_ptr<httplib::Server> servidor_;
    std::atomic<bool> atendiendo_{false};
    std::atomic<bool> detenido_{false};
};

// A service program's life: SIGTERM and SIGINT are blocked at once (call it before any
// thread starts, so that every thread inherits the mask), `arrancar` builds and binds the
// server and returns how to serve and how to stop; it is then served until one of those
// signals comes, which one waiting thread takes (stopping a server is nothing a handler
// may do). Returns when the requests in progress are answered.
struct ServicioEnMarcha {
    std::function<void()> atender;
    std::function<void()> detener;
};
void atenderHastaSenal(const std::function<ServicioEnMarcha()>& arrancar);

}  // namespace ralvenix::servidores
