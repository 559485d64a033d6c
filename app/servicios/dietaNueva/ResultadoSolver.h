#pragma once
// The outcome of one optimisation: either the kg as fed of every line sent, or the one
// message text the user is shown (the diagnosis, a service failure, "ERROR: …").
// A solution exists only once the whole answer has been checked, so applying it cannot
// stop half-way.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "servicios/dietaNueva/SolicitudSolver.h"

namespace ralvenix {

struct SolucionSolver {
    // One amount per line of the request, in its order; 0 for a line the answer does not
    // name. Finite and not negative.
    std::vector<double> kgPorLinea;
};

struct MensajeSolver {
    std::string texto;
};

using ResultadoSolver = std::variant<SolucionSolver, MensajeSolver>;

// Why the solution cannot be kept, for the user: the first amount, in line order, that a
// line's amount rule (reglas::kCantidad) refuses, named by the line's feed; none when
// every amount can be stored.
std::optional<std::string> rechazoSolucionSolver(const std::vector<LineaSolver>& lineas, const SolucionSolver& solucion);

// Sets every line's kg as fed to 0, then the solution's amounts: each line of the request
// gets its own amount, whatever other line shares its feed. `lineas` are the lines of the
// request the solution answers; a solution of another size raises std::invalid_argument
// and changes nothing.
void aplicarSolucionSolver(const std::vector<LineaSolver>& lineas, const SolucionSolver& solucion);

}  // namespace ralvenix
