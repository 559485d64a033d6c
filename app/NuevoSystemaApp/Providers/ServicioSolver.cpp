#include "NuevoSystemaApp/Providers/ServicioSolver.h"

#include <optional>
#include <utility>
#include <vector>

#include "NuevoSystemaApp/Providers/RespuestaSolver.h"
#include "base/Consola.h"
#include "base/Json.h"

namespace ralvenix {
namespace {

ClienteHttp::Cabeceras cabecerasJson() { return {{"Content-Type", "application/json"}}; }

ResultadoSolver mensajeDeError(const std::string& descripcion) { return MensajeSolver{"ERROR: " + descripcion}; }

QCoro::Task<ResultadoSolver> inmediato(ResultadoSolver resultado) { co_return resultado; }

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

    if (respuesta.estado != 200) escribirEnConsola("ERROR SOLVER: " + std::to_string(respuesta.estado));
    ResultadoSolver resultado = leerRespuestaSolver(respuesta.estado, respuesta.cuerpo, uidsPorLinea);
    if (std::holds_alternative<SolucionSolver>(resultado)) escribirEnConsola("OK: " + respuesta.cuerpo);
    co_return resultado;
}

}  // namespace

ServicioSolver::ServicioSolver(std::shared_ptr<ClienteHttp> cliente, std::string url, std::chrono::milliseconds espera)
    : cliente_(std::move(cliente)), url_(std::move(url)), espera_(espera) {}

ServicioSolver ServicioSolver::desdeAjustes(const AjustesDespliegue& ajustes, std::shared_ptr<ClienteHttp> cliente) {
    return ServicioSolver(std::move(cliente), ajustes.urlServicioOptimizacion,
                          std::chrono::seconds(ajustes.segundosEsperaOptimizacion));
}

QCoro::Task<ResultadoSolver> ServicioSolver::optimizar(const SolicitudSolver& solicitud) const {
    if (url_.empty()) return inmediato(MensajeSolver{"ERROR: el servicio de optimización no está configurado."});
    // Built before anything waits: the request reads the diet as it is at the call.
    std::string cuerpo;
    try {
        cuerpo = escribirJson(solicitud.toMap());
    } catch (const std::exception& e) {
        return inmediato(MensajeSolver{std::string("ERROR: no se pudo preparar la solicitud al solver: ") + e.what()});
    }
    return intercambiar(cliente_, url_, espera_, std::move(cuerpo), solicitud.uidsPorLinea());
}

}  // namespace ralvenix
