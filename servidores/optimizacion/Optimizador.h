#pragma once
// The diet optimiser: a request body in, an answer body out, both JSON text.
//   a solution:  {"status":"Optimal","alimentos":[{"uid","kg"} per request line, in
//                 request order],"restriccionesNoAplicadas":[…]}
//   none:        {"status":"infeasible","diagnostico":{"nutrientesSinFuente",
//                 "restriccionesBloqueantes","restriccionesDurasActivas","sugerencia"},
//                 "restriccionesNoAplicadas":[…]}
//   a failure:   {"status":"error","error":"…"} (bad input, time limit, solver failure)
// The kg are kg as fed, finite and never negative; the same request gives the same answer.
//
// Each call builds and solves its own programme: calls may run on several threads at once.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ralvenix::optimizacion {

struct OpcionesOptimizador {
    // The solver's time limit for the whole request, diagnosis included.
    std::chrono::duration<double> limite = std::chrono::seconds(120);
    // When the limit starts: the moment the body began to arrive; the call's own moment
    // when absent.
    std::optional<std::chrono::steady_clock::time_point> inicio = std::nullopt;
};

struct RespuestaOptimizador {
    enum class Tipo { solucion, inviable, solicitudInvalida, fallo };
    Tipo tipo = Tipo::fallo;
    std::string cuerpo;

    // The HTTP status the answer goes with: 400 for bad input, 500 for a failure, 200
    // otherwise.
    int codigoHttp() const;
};

RespuestaOptimizador optimizarDieta(std::string_view solicitud, const OpcionesOptimizador& opciones = {});

}  // namespace ralvenix::optimizacion
