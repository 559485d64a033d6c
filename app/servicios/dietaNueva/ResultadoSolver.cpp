#include "servicios/dietaNueva/ResultadoSolver.h"

#include <stdexcept>

#include "ModelosFirebase/ReglasNumero.h"
#include "base/FormasTexto.h"

namespace ralvenix {

std::optional<std::string> rechazoSolucionSolver(const std::vector<LineaSolver>& lineas, const SolucionSolver& solucion) {
    for (std::size_t k = 0; k < lineas.size() && k < solucion.kgPorLinea.size(); ++k)
        if (auto rechazo = rechazoNumero(solucion.kgPorLinea[k], reglas::kCantidad)) {
            const ModeloAlimentoBase& alimento = lineas[k].alimento;
            return "No se aplicó la solución del optimizador: " +
                   (alimento.nombre.empty() ? alimento.uid : alimento.nombre) + " quedaría con " +
                   textoConMiles(solucion.kgPorLinea[k], 2) + " kg. " + *rechazo;
        }
    return std::nullopt;
}

void aplicarSolucionSolver(const std::vector<LineaSolver>& lineas, const SolucionSolver& solucion) {
    if (lineas.size() != solucion.kgPorLinea.size())
        throw std::invalid_argument("la solución del solver no corresponde a las líneas enviadas");
    for (const LineaSolver& linea : lineas)
        if (!linea.ingrediente) throw std::invalid_argument("línea de dieta vacía en la solución del solver");
    for (const LineaSolver& linea : lineas) linea.ingrediente->kgBH = 0;
    // The service gives the kg that count; a concentrate that still holds a deleted
    // ingredient's share keeps it on its line, so that what counts is what was optimised.
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        const double fraccion = lineas[k].fraccionContada;
        lineas[k].ingrediente->kgBH =
            fraccion > 0 && fraccion != 1 ? solucion.kgPorLinea[k] / fraccion : solucion.kgPorLinea[k];
    }
}

}  // namespace ralvenix
