#pragma once
// What the services' HTTP(S) servers share (cpp-httplib behind a front of our own): where
// they listen, HTTPS with a certificate, a start and stop that work in either order, and
// connections that cannot hold the server or its memory:
// - each request is read and checked by the front (LecturaPeticion) before the library
//   sees it: head and body bounded whatever their framing, each fault answered with the
//   status that names it and the connection closed;
// - each request, head and body, has a deadline from the connection's arrival (or its
//   previous answer), and its body may have a shorter one of its own from the end of the
//   head; a request not in by then is answered 408 at once, a silent connection closed;
//   a body that falls far behind the pace that would bring it in by then is answered 408
//   as soon as it does;
// - one thread per connection from a pool much larger than the work the services do at
//   once; a connection between requests (idle, no byte of a request in) holds its thread
//   for a short while only, and gives it up at once to a new connection that finds every
//   thread taken; a new connection that finds every thread busy with a request is
//   answered 503 with Retry-After at once, never queued;
// - one memory budget for what the requests hold while they are read and answered: each
//   holds its body's bytes as they arrive, then its worst case (EscuchaHttp::
//   memoriaPeticion) once the body is whole; one that does not fit, at its head or at any
//   step, is answered 503 with Retry-After at once;
// - requests pipelined on one connection are answered in order.
//
// Threads: escuchar() and atender() on one thread (atender() blocks); detener() from any
// thread, before or while atender() runs (atender() then returns, once the requests in
// progress are answered).

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "http/LecturaPeticion.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ralvenix::servidores {

struct EscuchaHttp {
    std::string direccion = "127.0.0.1";
    int puerto = 0;           // 0: any free port
    std::string certificado;  // PEM files; both given: HTTPS
    std::string clave;
    // From a connection's arrival (or its previous answer) to the end of its request's
    // body.
    std::chrono::duration<double> plazoPeticion = std::chrono::seconds(20);
    // From the end of a request's head to the end of its body, when shorter than what is
    // left of plazoPeticion (the optimiser's time limit, which covers receiving the body).
    std::chrono::duration<double> plazoCuerpo = std::chrono::hours(24 * 365);
    // A body must keep at least half the pace that would bring it whole by its deadline
    // (a chunked one, whose size is known only at its end, the largest body's pace): one
    // that falls behind it, past this long after its head, is answered 408 then.
    std::chrono::duration<double> graciaCuerpo = std::chrono::seconds(2);
    // How long a connection with no request in keeps its thread.
    std::chrono::duration<double> esperaInactiva = std::chrono::seconds(5);
    int hilosConexion = 128;  // connections served at once; one more is answered 503
    int colaConexiones = 1024;  // connections the system holds before they are accepted
    // What the requests being read and answered may hold at once, and what each one
    // holds of it. While its body arrives, so much per byte in (its buffer, which a
    // chunked body grows by doubling), as long as the budget keeps room to read it whole
    // (as the largest body, when chunked). Once the body is whole and about to be read,
    // its worst case: a fixed part (buffers, the answer, solving) and so much per byte of
    // its body (its copies, the values read from it). A head is refused at once when its
    // worst case would not fit then.
    std::size_t memoriaPeticiones = std::size_t{1} << 30;
    std::size_t memoriaFija = 256 * 1024;
    std::size_t memoriaPorByte = 16;
    std::size_t memoriaLlegadaPorByte = 2;
    std::size_t memoriaPeticion(std::size_t bytesCuerpo) const { return memoriaFija + memoriaPorByte * bytesCuerpo; }

    bool usaTls() const { return !certificado.empty() || !clave.empty(); }
    bool esLocal() const { return direccion == "127.0.0.1" || direccion == "::1" || direccion == "localhost"; }
};

class ServidorHttp {
public:
    // Raises std::runtime_error when the certificate or key cannot be loaded.
    ServidorHttp(EscuchaHttp escucha, LimitesPeticion limites);
    ~ServidorHttp();

    // Where the handlers go. The server's pre-routing handler is this class's: a check
    // before routing goes through antesDeRutear.
    httplib::Server& http();
    // Runs once a request is read, before its route; true when it has answered.
    void antesDeRutear(std::function<bool(const httplib::Request&, httplib::Response&)> comprobar);
    // How the front's own refusals (and the 503 of a full server) are written: the
    // service's error form. Plain text unless told.
    void rechazarComo(std::function<void(httplib::Response&, int estado, const std::string& texto)> escribir);

    // On the thread of a handler: when the body of the request it answers began to arrive
    // (the end of its head).
    static std::chrono::steady_clock::time_point inicioCuerpo();

    // Binds the address; gives the port (the chosen one when it says 0). Raises
    // std::runtime_error when it cannot bind.
    int escuchar();
    void atender();
    void detener();

    struct Conexiones;

private:
    EscuchaHttp escucha_;
    std::unique_ptr<Conexiones> conexiones_;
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
