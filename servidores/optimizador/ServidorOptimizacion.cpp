#include "optimizador/ServidorOptimizacion.h"

#include <httplib.h>

#include <cctype>
#include <optional>

#include "base/Json.h"

namespace ralvenix::optimizacion {
namespace {

void responderError(httplib::Response& respuesta, int estado, const std::string& texto) {
    respuesta.status = estado;
    respuesta.set_content(escribirJson(Mapa{{"status", "error"}, {"error", texto}}), "application/json");
}

// The body is JSON; a form or a file upload is refused before it is read, so that the
// HTTP library's own limits for those never answer in its place.
bool esJson(const httplib::Request& peticion) {
    if (!peticion.has_header("Content-Type")) return true;
    std::string tipo = peticion.get_header_value("Content-Type");
    tipo = tipo.substr(0, tipo.find(';'));
    while (!tipo.empty() && tipo.back() == ' ') tipo.pop_back();
    for (char& c : tipo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tipo == "application/json" || tipo == "text/plain";
}

// The front's settings with the body's deadline at the time limit: the limit covers
// receiving the body.
servidores::EscuchaHttp escuchaCon(const ConfiguracionServidor& configuracion) {
    servidores::EscuchaHttp e = configuracion;
    e.plazoCuerpo = configuracion.limite;
    return e;
}

}  // namespace

ServidorOptimizacion::ServidorOptimizacion(ConfiguracionServidor configuracion, Resolutor resolutor)
    : configuracion_(std::move(configuracion)),
      servidor_(escuchaCon(configuracion_), servidores::LimitesPeticion{kCuerpoMaximo}),
      puerta_(configuracion_.trabajadores),
      resolutor_(std::move(resolutor)) {
    if (!resolutor_) {
        resolutor_ = [limite = configuracion_.limite](std::string_view cuerpo, std::chrono::steady_clock::time_point inicio) {
            return optimizarDieta(cuerpo, OpcionesOptimizador{limite, inicio});
        };
    }
    httplib::Server& s = servidor_.http();
    // Answers are small and single: waiting to coalesce them only adds latency.
    s.set_tcp_nodelay(true);
    s.set_read_timeout(30, 0);
    s.set_write_timeout(30, 0);
    servidor_.rechazarComo(responderError);
    servidor_.antesDeRutear([](const httplib::Request& peticion, httplib::Response& respuesta) {
        if (peticion.method != "POST" || esJson(peticion)) return false;
        responderError(respuesta, 415, "el cuerpo debe ser JSON (Content-Type: application/json)");
        return true;
    });
    s.Post(".*", [this](const httplib::Request& peticion, httplib::Response& respuesta) {
        const auto llegada = servidores::ServidorHttp::inicioCuerpo();
        const auto antesDeEsperar = std::chrono::steady_clock::now();
        std::optional<PuertaTrabajadores::Turno> turno = puerta_.entrar(configuracion_.esperaTrabajador);
        if (!turno) {
            respuesta.set_header("Retry-After", "1");
            responderError(respuesta, 503, "el servidor está ocupado; vuelva a intentarlo en un momento");
            return;
        }
        RespuestaOptimizador r = resolutor_(peticion.body, llegada + (std::chrono::steady_clock::now() - antesDeEsperar));
        respuesta.status = r.codigoHttp();
        respuesta.set_content(r.cuerpo, "application/json");
    });
    // Whatever still escapes a request fails that request alone.
    s.set_exception_handler([](const httplib::Request&, httplib::Response& respuesta, std::exception_ptr) {
        responderError(respuesta, 500, "fallo interno del optimizador");
    });
    auto noPermitido = [](const httplib::Request&, httplib::Response& respuesta) {
        respuesta.set_header("Allow", "POST");
        responderError(respuesta, 405, "solo se admite POST");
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
