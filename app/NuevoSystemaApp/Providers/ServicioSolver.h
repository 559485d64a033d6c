#pragma once
// The exchange with the remote optimisation service: one POST of the request body to the
// configured address (no path appended), bounded by a time-out so that the editor's busy
// state always ends, and the answer read into a result.

#include <chrono>
#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

#include "NuevoSystemaApp/Providers/ResultadoSolver.h"
#include "NuevoSystemaApp/Providers/SolicitudSolver.h"
#include "base/AjustesDespliegue.h"
#include "servicios/herraminetas/ClienteHttp.h"

namespace ralvenix {

class ServicioSolver {
public:
    // Not configured: every optimisation ends with the message that says so.
    ServicioSolver() = default;
    ServicioSolver(std::shared_ptr<ClienteHttp> cliente, std::string url, std::chrono::milliseconds espera);
    // The address and time-out of the deployment settings.
    static ServicioSolver desdeAjustes(const AjustesDespliegue& ajustes, std::shared_ptr<ClienteHttp> cliente);

    // Builds the body from the request as it is now, posts it and reads the answer.
    // Completes in every case and never raises: a body that cannot be built, a missing
    // address, no answer or a malformed one end as an "ERROR: …" message.
    // Console: "OK: " + body for a solution, "ERROR SOLVER: " + code for a status not 200.
    QCoro::Task<ResultadoSolver> optimizar(const SolicitudSolver& solicitud) const;

private:
    std::shared_ptr<ClienteHttp> cliente_;
    std::string url_;
    std::chrono::milliseconds espera_{0};
};

}  // namespace ralvenix
