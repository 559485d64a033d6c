#include "http/ServidorHttp.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "http/Despedidas.h"
#include "http/PresupuestoMemoria.h"
#include "http/Transporte.h"

namespace ralvenix::servidores {
namespace {

using Reloj = std::chrono::steady_clock;

// After an answer that closes the connection, how long what the peer still sends is read
// and dropped.
constexpr auto kDespedida = std::chrono::seconds(1);

// What the front needs of the library's server, in clear or TLS alike: the listening
// socket (the front accepts while it is valid), the write time-out, and the processing of
// one request read from a stream.
class Procesador {
public:
    virtual ~Procesador() = default;
    virtual std::atomic<socket_t>& enchufe() = 0;
    virtual Reloj::duration escritura() const = 0;
    virtual bool procesar(httplib::Stream& flujo, bool cerrar, bool& cerrada) = 0;
};

template <typename Base>
class ServidorAbierto final : public Base, public Procesador {
public:
    using Base::Base;
    std::atomic<socket_t>& enchufe() override { return this->svr_sock_; }
    Reloj::duration escritura() const override {
        return std::chrono::seconds(this->write_timeout_sec_) + std::chrono::microseconds(this->write_timeout_usec_);
    }
    bool procesar(httplib::Stream& flujo, bool cerrar, bool& cerrada) override {
        return this->process_request(flujo, cerrar, cerrada, nullptr);
    }
};

// One request as the front read it, for the library: its head and body from memory, its
// answer written to the connection.
class FlujoPeticion final : public httplib::Stream {
public:
    FlujoPeticion(PeticionLeida peticion, Transporte& conexion, Reloj::duration escritura)
        : cabecera_(std::move(peticion.cabecera)), cuerpo_(std::move(peticion.cuerpo)), conexion_(conexion), escritura_(escritura) {}

    bool is_readable() const override { return leido_ < cabecera_.size() + cuerpo_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* destino, size_t n) override {
        const std::string& fuente = leido_ < cabecera_.size() ? cabecera_ : cuerpo_;
        const std::size_t desde = leido_ < cabecera_.size() ? leido_ : leido_ - cabecera_.size();
        const std::size_t k = std::min(n, fuente.size() - desde);
        std::copy_n(fuente.data() + desde, k, destino);
        leido_ += k;
        if (!cuerpo_.empty() && leido_ == cabecera_.size() + cuerpo_.size()) {
            leido_ = cabecera_.size();
            cuerpo_ = std::string();  // the library holds its copy now
        }
        return static_cast<ssize_t>(k);
    }
    ssize_t write(const char* datos, size_t n) override {
        return conexion_.escribir(datos, n, Reloj::now() + escritura_) ? static_cast<ssize_t>(n) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& puerto) const override { direccion(false, ip, puerto); }
    void get_local_ip_and_port(std::string& ip, int& puerto) const override { direccion(true, ip, puerto); }
    socket_t socket() const override { return conexion_.enchufe(); }

private:
    void direccion(bool local, std::string& ip, int& puerto) const {
        sockaddr_storage a{};
        socklen_t largo = sizeof(a);
        auto* p = reinterpret_cast<sockaddr*>(&a);
        if ((local ? ::getsockname : ::getpeername)(conexion_.enchufe(), p, &largo) != 0) return;
        char texto[INET6_ADDRSTRLEN] = {};
        if (a.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<sockaddr_in*>(&a);
            ::inet_ntop(AF_INET, &v4->sin_addr, texto, sizeof(texto));
            puerto = ntohs(v4->sin_port);
        } else if (a.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<sockaddr_in6*>(&a);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, texto, sizeof(texto));
            puerto = ntohs(v6->sin6_port);
        }
        ip = texto;
    }

    std::string cabecera_, cuerpo_;
    std::size_t leido_ = 0;
    Transporte& conexion_;
    Reloj::duration escritura_;
};

// A new connection silent this long is as idle as one between requests: the time its
// request's bytes may take to follow the connection, on any link.
constexpr auto kGraciaConexionNueva = std::chrono::seconds(1);

// A connection with no request in: the server may take its thread back.
struct Ocio {
    std::atomic<bool> soltar{false};  // the wait ends now: the thread is taken back, or the server stops
    bool reclamada = false;           // its thread was taken back for a new connection
    bool atendida = false;            // it has had an answer: it waits for its next request
    Reloj::time_point desde;          // when it began to wait
};

// The connections waiting for their next request, the longest waiting first.
class Inactivas {
public:
    // False once the server stops.
    bool entrar(Ocio& o) {
        std::lock_guard lock(m_);
        if (cerrada_) return false;
        o.desde = Reloj::now();
        lista_.push_back(&o);
        return true;
    }
    // False when its thread was taken back (or the server stopped) meanwhile.
    bool salir(Ocio& o) {
        std::lock_guard lock(m_);
        const auto it = std::find(lista_.begin(), lista_.end(), &o);
        if (it == lista_.end()) return false;
        lista_.erase(it);
        return true;
    }
    // Ends the wait of the connection idle longest, whose thread then serves another:
    // false when none waits. A new connection whose request may still be on its way is
    // left alone.
    bool reclamar() {
        std::lock_guard lock(m_);
        const auto ahora = Reloj::now();
        const auto it = std::find_if(lista_.begin(), lista_.end(),
                                     [&](const Ocio* o) { return o->atendida || ahora - o->desde >= kGraciaConexionNueva; });
        if (it == lista_.end()) return false;
        Ocio* o = *it;
        lista_.erase(it);
        o->reclamada = true;
        o->soltar = true;
        return true;
    }
    void cerrar() {
        std::lock_guard lock(m_);
        cerrada_ = true;
        for (Ocio* o : lista_) o->soltar = true;
        lista_.clear();
    }

private:
    std::mutex m_;
    std::deque<Ocio*> lista_;
    bool cerrada_ = false;
};

// The connection as the front's reader sees it: reads under the request's deadline (a
// body's also under its pace), and between requests under the idle wait, which the
// server may cut short; what the request holds is taken from the memory budget as it
// grows.
class FuenteConexion final : public FuenteBytes {
public:
    FuenteConexion(Transporte& conexion, Inactivas& inactivas, Ocio& ocio, const EscuchaHttp& escucha,
                   PresupuestoMemoria& presupuesto)
        : conexion_(conexion), inactivas_(inactivas), ocio_(ocio), escucha_(escucha), presupuesto_(presupuesto) {}
    Reloj::time_point plazo;
    Reloj::time_point inicioCuerpo;
    // What the request being read and answered holds of the server's memory budget.
    std::optional<PresupuestoMemoria::Reserva> reserva;

    long leer(char* destino, std::size_t n, bool aMedias) override {
        if (aMedias) return conexion_.leer(destino, n, enCuerpo_ ? plazoAlRitmo() : plazo, nullptr);
        if (!inactivas_.entrar(ocio_)) return -1;
        const auto fin = std::min(plazo, Reloj::now() + std::chrono::duration_cast<Reloj::duration>(escucha_.esperaInactiva));
        const long r = conexion_.leer(destino, n, fin, &ocio_.soltar);
        return inactivas_.salir(ocio_) ? r : -1;
    }
    void continuar() override {
        static constexpr std::string_view k100 = "HTTP/1.1 100 Continue\r\n\r\n";
        conexion_.escribir(k100.data(), k100.size(), plazo);
    }
    bool empiezaCuerpo(std::size_t bytes) override {
        // Nothing is held for a body that has not arrived; a request that could not be
        // read whole now is told so before its body is sent.
        if (!presupuesto_.cabe(escucha_.memoriaPeticion(bytes))) return false;
        reserva.emplace(presupuesto_);
        inicioCuerpo = Reloj::now();
        plazo = std::min(plazo, inicioCuerpo + duracion(escucha_.plazoCuerpo));
        cuerpoMaximo_ = bytes;
        llegados_ = 0;
        enCuerpo_ = true;
        return true;
    }
    // A body's bytes are held only while the budget keeps room to read it whole once it
    // is in: bodies arriving together cannot fill it so that none of them can be read.
    bool llegaCuerpo(std::size_t bytes) override {
        llegados_ += bytes;
        const std::size_t paso = escucha_.memoriaLlegadaPorByte * bytes;
        const std::size_t entera = escucha_.memoriaPeticion(cuerpoMaximo_), tendra = reserva->bytes() + paso;
        return reserva->crecer(paso, entera - std::min(entera, tendra));
    }
    bool cuerpoEntero(std::size_t bytes) override {
        enCuerpo_ = false;
        const std::size_t todo = escucha_.memoriaPeticion(bytes);
        return reserva->crecer(todo - std::min(todo, reserva->bytes()));
    }

private:
    static Reloj::duration duracion(std::chrono::duration<double> d) {
        return std::chrono::duration_cast<Reloj::duration>(std::min<std::chrono::duration<double>>(d, std::chrono::hours(24 * 365)));
    }

    // When the body, silent from now on, falls behind half the pace that brings it whole
    // by its deadline (never before its grace has passed): a client that cannot send it
    // in time gives its thread and what it holds back then, not at the deadline.
    Reloj::time_point plazoAlRitmo() const {
        const double parte = cuerpoMaximo_ == 0 ? 1.0 : static_cast<double>(llegados_) / static_cast<double>(cuerpoMaximo_);
        const auto alRitmo = inicioCuerpo + std::chrono::duration_cast<Reloj::duration>(2 * parte * (plazo - inicioCuerpo));
        return std::min(plazo, std::max(inicioCuerpo + duracion(escucha_.graciaCuerpo), alRitmo));
    }

    Transporte& conexion_;
    Inactivas& inactivas_;
    Ocio& ocio_;
    const EscuchaHttp& escucha_;
    PresupuestoMemoria& presupuesto_;
    std::size_t cuerpoMaximo_ = 0;  // of the body arriving
    std::size_t llegados_ = 0;
    bool enCuerpo_ = false;
};

// Of the request the handler on this thread answers.
thread_local Reloj::time_point inicioCuerpoEnCurso;

const char* motivo(int estado) {
    switch (estado) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 417: return "Expectation Failed";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return "Error";
    }
}

}  // namespace

struct ServidorHttp::Conexiones {
    Conexiones(const EscuchaHttp& e, LimitesPeticion l) : escucha(e), limites(l), presupuesto(e.memoriaPeticiones) {
        ajustarAsignadorParaServidores();
        if (!e.usaTls()) {
            auto s = std::make_unique<ServidorAbierto<httplib::Server>>();
            abierto = s.get();
            servidor = std::move(s);
            return;
        }
        auto s = std::make_unique<ServidorAbierto<httplib::SSLServer>>(e.certificado.c_str(), e.clave.c_str());
        if (!s->is_valid())
            throw std::runtime_error("no se pudo cargar el certificado " + e.certificado + " con la clave " + e.clave);
        // The library's TLS server is where the certificate is loaded: the front holds the
        // TLS of each connection in its context.
        tls = s->ssl_context();
        abierto = s.get();
        servidor = std::move(s);
    }

    ~Conexiones() {
        if (escuchando >= 0) ::close(escuchando);
    }

    Reloj::duration plazo() const { return std::chrono::duration_cast<Reloj::duration>(escucha.plazoPeticion); }

    // The whole answer of a refusal, closing the connection.
    std::string rechazo(int estado, const std::string& texto) const {
        httplib::Response r;
        r.status = estado;
        if (formaRechazo)
            formaRechazo(r, estado, texto);
        else
            r.set_content(texto, "text/plain; charset=utf-8");
        if (estado == 503) r.set_header("Retry-After", "1");
        std::string t = "HTTP/1.1 " + std::to_string(estado) + " " + motivo(estado) + "\r\n";
        for (const auto& [nombre, valor] : r.headers) t += nombre + ": " + valor + "\r\n";
        t += "Content-Length: " + std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
        return t;
    }

    void servir(int sock, Ocio& ocio) {
        Transporte conexion(sock, tls);
        FuenteConexion fuente(conexion, inactivas, ocio, escucha, presupuesto);
        fuente.plazo = Reloj::now() + plazo();
        if (!conexion.abrir(fuente.plazo, cerrando)) return;
        LectorPeticiones lector(limites);
        for (;;) {
            ResultadoLectura leida = lector.leer(fuente);
            if (std::holds_alternative<SinPeticion>(leida)) return;
            if (const auto* r = std::get_if<RechazoPeticion>(&leida)) {
                fuente.reserva.reset();
                const std::string respuesta = rechazo(r->estado, r->texto);
                if (conexion.escribir(respuesta.data(), respuesta.size(), Reloj::now() + abierto->escritura()))
                    conexion.despedir(Reloj::now() + kDespedida);
                return;
            }
            bool cerrada = false;
            const bool cerrar = cerrando;
            bool respondida = false;
            {
                FlujoPeticion flujo(std::get<PeticionLeida>(std::move(leida)), conexion, abierto->escritura());
                inicioCuerpoEnCurso = fuente.inicioCuerpo;
                respondida = abierto->procesar(flujo, cerrar, cerrada);
            }
            // The request's body and values are gone with its answer.
            fuente.reserva.reset();
            if (!respondida) return;
            ocio.atendida = true;
            if (cerrada || cerrar) {
                conexion.despedir(Reloj::now() + kDespedida);
                return;
            }
            fuente.plazo = Reloj::now() + plazo();
        }
    }

    void hilo() {
        bool reclamada = false;
        for (;;) {
            int sock = -1;
            {
                std::unique_lock lock(m);
                ++libres;
                if (reclamada) --reclamadas;
                hayTrabajo.wait(lock, [&] { return !pendientes.empty() || cerrando; });
                --libres;
                if (pendientes.empty()) return;
                sock = pendientes.front();
                pendientes.pop_front();
            }
            Ocio ocio;
            servir(sock, ocio);
            reclamada = ocio.reclamada;
        }
    }

    // A thread for the connection: a free one, a new one, or that of a connection idle
    // between requests; an answer of 503 at once when every one serves a request.
    void recibir(int sock) {
        {
            std::lock_guard lock(m);
            const bool libre = libres + reclamadas > static_cast<int>(pendientes.size());
            if (libre || static_cast<int>(hilos.size()) < escucha.hilosConexion) {
                pendientes.push_back(sock);
                if (!libre) hilos.emplace_back([this] { hilo(); });
                hayTrabajo.notify_one();
                return;
            }
            if (inactivas.reclamar()) {
                ++reclamadas;
                pendientes.push_back(sock);
                return;
            }
        }
        despedidas.despedir(std::make_unique<Transporte>(sock, tls),
                            rechazo(503, "el servidor está ocupado; vuelva a intentarlo en un momento"));
    }

    void aceptar() {
        for (;;) {
            pollfd p{escuchando, POLLIN, 0};
            const int r = ::poll(&p, 1, 100);
            if (*enchufe() == INVALID_SOCKET) break;
            if (r <= 0) continue;
            const int sock = ::accept4(escuchando, nullptr, nullptr, SOCK_CLOEXEC);
            if (sock >= 0) {
                recibir(sock);
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED && errno != EPROTO)
                break;
        }
        std::vector<std::thread> terminar;
        {
            std::lock_guard lock(m);
            cerrando = true;
            terminar.swap(hilos);
        }
        inactivas.cerrar();
        hayTrabajo.notify_all();
        for (std::thread& h : terminar) h.join();
    }

    std::atomic<socket_t>* enchufe() { return &abierto->enchufe(); }

    const EscuchaHttp& escucha;
    const LimitesPeticion limites;
    PresupuestoMemoria presupuesto;
    std::unique_ptr<httplib::Server> servidor;
    Procesador* abierto = nullptr;
    ssl_ctx_st* tls = nullptr;
    std::function<bool(const httplib::Request&, httplib::Response&)> antes;
    std::function<void(httplib::Response&, int, const std::string&)> formaRechazo;
    int escuchando = -1;  // the listening socket, closed here
    Despedidas despedidas;

    std::mutex m;
    std::condition_variable hayTrabajo;
    std::deque<int> pendientes;  // accepted, each with a thread free for it
    std::vector<std::thread> hilos;
    int libres = 0;
    int reclamadas = 0;  // threads taken back from idle connections, on their way to a new one
    std::atomic<bool> cerrando{false};
    Inactivas inactivas;
};

ServidorHttp::ServidorHttp(EscuchaHttp escucha, LimitesPeticion limites)
    : escucha_(std::move(escucha)), conexiones_(std::make_unique<Conexiones>(escucha_, limites)) {
    httplib::Server& s = *conexiones_->servidor;
    Conexiones* c = conexiones_.get();
    s.set_payload_max_length(limites.cuerpoMaximo);
    s.set_pre_routing_handler([c](const httplib::Request& peticion, httplib::Response& respuesta) {
        return c->antes && c->antes(peticion, respuesta) ? httplib::Server::HandlerResponse::Handled
                                                         : httplib::Server::HandlerResponse::Unhandled;
    });
}

ServidorHttp::~ServidorHttp() = default;

httplib::Server& ServidorHttp::http() { return *conexiones_->servidor; }

void ServidorHttp::antesDeRutear(std::function<bool(const httplib::Request&, httplib::Response&)> comprobar) {
    conexiones_->antes = std::move(comprobar);
}

void ServidorHttp::rechazarComo(std::function<void(httplib::Response&, int, const std::string&)> escribir) {
    conexiones_->formaRechazo = std::move(escribir);
}

int ServidorHttp::escuchar() {
    const auto& e = escucha_;
    httplib::Server& s = *conexiones_->servidor;
    const int puerto =
        e.puerto == 0 ? s.bind_to_any_port(e.direccion) : (s.bind_to_port(e.direccion, e.puerto) ? e.puerto : -1);
    if (puerto < 0) throw std::runtime_error("no se pudo escuchar en " + e.direccion + ":" + std::to_string(e.puerto));
    // The library listens with a queue of 5: a burst of new connections past it is
    // reset. Listening again on the bound socket sets the queue.
    conexiones_->escuchando = *conexiones_->enchufe();
    ::listen(conexiones_->escuchando, e.colaConexiones);
    return puerto;
}

// A stop that comes first (a signal right after start-up) counts: atender() then returns
// at once.
void ServidorHttp::atender() {
    atendiendo_ = true;
    if (!detenido_ && conexiones_->escuchando >= 0) conexiones_->aceptar();
    atendiendo_ = false;
}

Reloj::time_point ServidorHttp::inicioCuerpo() { return inicioCuerpoEnCurso; }

void ServidorHttp::detener() {
    detenido_ = true;
    const socket_t s = conexiones_->enchufe()->exchange(INVALID_SOCKET);
    if (s != INVALID_SOCKET) ::shutdown(s, SHUT_RDWR);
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
