#include "NuevoSystemaApp/Providers/ServicioSolver.h"

#include <optional>
#include <utility>
#include <vector>

#include "NuevoSystemaApp/Providers/RespuestaSolver.h"
#include "base/Consola.h"
#include "base/Json.h"
#include "optimizacion/Optimizador.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

ClienteHttp::Cabeceras cabecerasJson() { return {{"Content-Type", "application/json"}}; }

ResultadoSolver mensajeDeError(const std::string& descripcion) { return MensajeSolver{"ERROR: " + descripcion}; }

QCoro::Task<ResultadoSolver> inmediato(ResultadoSolver resultado) { co_return resultado; }

ResultadoSolver leerYAnotar(int estado, const std::string& cuerpo, const std::vector<std::string>& uidsPorLinea) {
    if (estado != 200) escribirEnConsola("ERROR SOLVER: " + std::to_string(estado));
    ResultadoSolver resultado = leerRespuestaSolver(estado, cuerpo, uidsPorLinea);
    if (std::holds_alternative<SolucionSolver>(resultado)) escribirEnConsola("OK: " + cuerpo);
    return resultado;
}

ServicioSolver& servicioDelProceso() {
    static ServicioSolver servicio = ServicioSolver::enProceso(std::chrono::seconds(AjustesDespliegue{}.segundosEsperaOptimizacion));
    return servicio;
}

// Takes everything by value: the caller's request and service may be gone when it resumes.
// (Literals are turned into std::string outside the coroutine body: GCC 12 rejects a
// string literal inside a braced initialiser there.)
QCoro::Task<ResultadoSolver> intercambiar(std::shared_ptr<ClienteHttp> cliente, std::string url,
                                          std::chrono::milliseconds espera, std::string cuerpo,
                                          std::vector<std::string> uidsPorLinea) {
    ClienteHttp::Cabeceras cabeceras = cabecerasJson();
    RespuestaHttp respuesta;
    std::optional<std::string> fallo;
    try {
        respuesta = co_await cliente->post(std::move(url), std::move(cabeceras), std::move(cuerpo), espera);
    } catch (const std::exception& e) {
        fallo = e.what();
    } catch (...) {
        fallo = "fallo desconocido al contactar el servicio de optimización";
    }
    if (fallo) co_return mensajeDeError(*fallo);
    co_return leerYAnotar(respuesta.estado, respuesta.cuerpo, uidsPorLinea);
}

// The same body and the same reading as the remote exchange; the optimiser gives the
// status code its server would give.
QCoro::Task<ResultadoSolver> resolverEnProceso(std::string cuerpo, std::vector<std::string> uidsPorLinea,
                                               std::chrono::milliseconds limite) {
    auto trabajo = [cuerpo = std::move(cuerpo), limite] {
        return optimizacion::optimizarDieta(cuerpo, optimizacion::OpcionesOptimizador{limite});
    };
    optimizacion::RespuestaOptimizador respuesta;
    std::optional<std::string> fallo;
    try {
        respuesta = co_await fueraDelHilo(trabajo);
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (fallo) co_return mensajeDeError(*fallo);
    co_return leerYAnotar(respuesta.codigoHttp(), respuesta.cuerpo, uidsPorLinea);
}

}  // namespace

ServicioSolver::ServicioSolver(std::shared_ptr<ClienteHttp> cliente, std::string url, std::chrono::milliseconds espera)
    : cliente_(std::move(cliente)), url_(std::move(url)), espera_(espera) {}

ServicioSolver ServicioSolver::enProceso(std::chrono::milliseconds limite) {
    ServicioSolver servicio;
    servicio.espera_ = limite;
    servicio.enProceso_ = true;
    return servicio;
}

ServicioSolver ServicioSolver::desdeAjustes(const AjustesDespliegue& ajustes, std::shared_ptr<ClienteHttp> cliente) {
    const std::chrono::seconds espera(ajustes.segundosEsperaOptimizacion);
    if (ajustes.urlServicioOptimizacion.empty()) return enProceso(espera);
    return ServicioSolver(std::move(cliente), ajustes.urlServicioOptimizacion, espera);
}

const ServicioSolver& ServicioSolver::delProceso() { return servicioDelProceso(); }

void ServicioSolver::instalarDelProceso(ServicioSolver servicio) { servicioDelProceso() = std::move(servicio); }

QCoro::Task<ResultadoSolver> ServicioSolver::optimizar(const SolicitudSolver& solicitud) const {
    if (url_.empty() && !enProceso_) return inmediato(MensajeSolver{"ERROR: el servicio de optimización no está configurado."});
    // Built before anything waits: the request reads the diet as it is at the call.
    std::string cuerpo;
    try {
        cuerpo = escribirJson(solicitud.toMap());
    } catch (const std::exception& e) {
        return inmediato(MensajeSolver{std::string("ERROR: no se pudo preparar la solicitud al solver: ") + e.what()});
    }
    if (enProceso_) return resolverEnProceso(std::move(cuerpo), solicitud.uidsPorLinea(), espera_);
    return intercambiar(cliente_, url_, espera_, std::move(cuerpo), solicitud.uidsPorLinea());
}

}  // namespace ralvenix
