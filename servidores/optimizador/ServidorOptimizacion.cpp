#include "optimizador/ServidorOptimizacion.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "base/Json.h"
#include "optimizacion/Optimizador.h"

namespace ralvenix::optimizacion {
namespace {

std::unique_ptr<httplib::Server> crearServidor(const ConfiguracionServidor& c) {
    if (!c.usaTls()) return std::make_unique<httplib::Server>();
    auto servidor = std::make_unique<httplib::SSLServer>(c.certificado.c_str(), c.clave.c_str());
    if (!servidor->is_valid())
        throw std::runtime_error("no se pudo cargar el certificado " + c.certificado + " con la clave " + c.clave);
    return servidor;
}

}  // namespace

ServidorOptimizacion::ServidorOptimizacion(ConfiguracionServidor configuracion)
    : configuracion_(std::move(configuracion)), servidor_(crearServidor(configuracion_)) {
    httplib::Server& s = *servidor_;
    s.set_payload_max_length(kCuerpoMaximo);
    // Answers are small and single: waiting to coalesce them only adds latency.
    s.set_tcp_nodelay(true);
    s.set_read_timeout(30, 0);
    s.set_write_timeout(30, 0);
    OpcionesOptimizador opciones{configuracion_.limite};
    s.Post(".*", [opciones](const httplib::Request& peticion, httplib::Response& respuesta) {
        RespuestaOptimizador r = optimizarDieta(peticion.body, opciones);
        respuesta.status = r.codigoHttp();
        respuesta.set_content(r.cuerpo, "application/json");
    });
    auto noPermitido = [](const httplib::Request&, httplib::Response& respuesta) {
        respuesta.status = 405;
        respuesta.set_header("Allow", "POST");
        respuesta.set_content(escribirJson(Mapa{{"status", "error"}, {"error", "solo se admite POST"}}),
                              "application/json");
    };
    s.Get(".*", noPermitido);
    s.Put(".*", noPermitido);
    s.Patch(".*", noPermitido);
    s.Delete(".*", noPermitido);
    s.Options(".*", noPermitido);
}

ServidorOptimizacion::~ServidorOptimizacion() = default;

int ServidorOptimizacion::escuchar() {
    const auto& c = configuracion_;
    int puerto = c.puerto == 0 ? servidor_->bind_to_any_port(c.direccion)
                               : (servidor_->bind_to_port(c.direccion, c.puerto) ? c.puerto : -1);
    if (puerto < 0)
        throw std::runtime_error("no se pudo escuchar en " + c.direccion + ":" + std::to_string(c.puerto));
    return puerto;
}

// The server's own stop does nothing before it runs; these two flags make a stop that
// comes first (a signal right after start-up) count.
void ServidorOptimizacion::atender() {
    atendiendo_ = true;
    if (!detenido_) servidor_->listen_after_bind();
    atendiendo_ = false;
}

void ServidorOptimizacion::detener() {
    detenido_ = true;
    while (atendiendo_ && !servidor_->is_running()) std::this_thread::yield();
    servidor_->stop();
}

}  // namespace ralvenix::optimizacion
