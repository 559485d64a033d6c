#include "optimizador/ServidorOptimizacion.h"

#include <httplib.h>

#include "base/Json.h"
#include "optimizacion/Optimizador.h"

namespace ralvenix::optimizacion {

ServidorOptimizacion::ServidorOptimizacion(ConfiguracionServidor configuracion)
    : configuracion_(std::move(configuracion)),
      servidor_(configuracion_) {
    httplib::Server& s = servidor_.http();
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

int ServidorOptimizacion::escuchar() { return servidor_.escuchar(); }
void ServidorOptimizacion::atender() { servidor_.atender(); }
void ServidorOptimizacion::detener() { servidor_.detener(); }

}  // namespace ralvenix::optimizacion
