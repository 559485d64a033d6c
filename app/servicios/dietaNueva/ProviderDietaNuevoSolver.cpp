// The diet calculation state's exchange with the optimisation service.

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "ModelosFirebase/ReglasNumero.h"
#include "optimizacion/LimitesSolicitud.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

MensajeSolver fallo(const std::exception& e) { return MensajeSolver{std::string("ERROR: ") + e.what()}; }

// A target the editor takes is one the optimiser takes too.
static_assert(reglas::kObjetivoOptimizacion.minimo >= optimizacion::limites::kKgTotalesMinimo);
static_assert(reglas::kObjetivoOptimizacion.maximo <= optimizacion::limites::kKgTotales);

// The first line whose feed the optimiser would refuse, named for the user; none when all
// can be sent.
std::optional<std::string> rechazoAlimentos(const SolicitudSolver& solicitud) {
    for (const LineaSolver& linea : solicitud.lineas)
        if (auto rechazo = rechazoAlimentoParaOptimizar(linea.alimento)) return rechazo;
    return std::nullopt;
}

std::string textoOptimizarSinEsperadas(std::size_t lineas) {
    return "No se envió la dieta al optimizador: " +
           (lineas == 1 ? std::string("un alimento de la dieta aún no está en este equipo")
                        : std::to_string(lineas) + " alimentos de la dieta aún no están en este equipo") +
           ". Optimiza en cuanto lleguen (los alimentos compartidos se descargan con «Actualizar Alimentos»).";
}

}  // namespace

SolicitudSolver ProviderDietaNuevo::_solicitudSolver(double kgObjetivo) const {
    SolicitudSolver solicitud;
    solicitud.requerimiento = *requerimiento_;
    solicitud.kgTotales = kgObjetivo;
    solicitud.baseKgTotales = baseKgTotales;
    for (const auto& entrada : alimentos_)
        solicitud.lineas.push_back(
            {entrada->ingrediente, entrada->alimento, entrada->restriccionIngrediente, entrada->fraccionContada});
    return solicitud;
}

QCoro::Task<> ProviderDietaNuevo::enviarDietaSolver(double kgObjetivo) {
    // An answer that arrives after the editor has closed is still applied and stored.
    auto vida = weak_from_this().lock();
    // One exchange at a time: a second one would race the first over the same lines.
    if (ocupado) co_return;
    if (auto rechazo = rechazoNumero(kgObjetivo, reglas::kObjetivoOptimizacion)) {
        mostrarMensaje("No se envió la dieta al optimizador: " + *rechazo);
        co_return;
    }
    // A line whose feed is not here yet cannot be weighed: optimised without it, the diet
    // would change again, totals included, as soon as it arrives.
    if (!enEspera_.empty()) {
        mostrarMensaje(textoOptimizarSinEsperadas(enEspera_.size()));
        co_return;
    }
    // The lines sent stay the diet's until the answer is applied to them.
    auto guardia = guardiaEdicion();
    ocupado = true;
    SolicitudSolver solicitud;
    ResultadoSolver resultado = MensajeSolver{};
    try {
        // The feed values and line prices sent must be the recipes' current ones.
        for (const auto& entrada : alimentos_)
            if (entrada->esConcentrado) actualizarResumenConcentrado(*entrada);
        solicitud = _solicitudSolver(kgObjetivo);
        // A feed stored before its editor's rules may hold a value the optimiser refuses:
        // the user learns which feed and what to correct, instead of the request's key path.
        if (auto rechazo = rechazoAlimentos(solicitud))
            resultado = MensajeSolver{"No se envió la dieta al optimizador: " + *rechazo};
        else
            resultado = co_await servicioSolver_.optimizar(solicitud);
    } catch (const std::exception& e) {
        resultado = fallo(e);
    }
    ocupado = false;
    // Amounts the kg editor would refuse are not stored either.
    if (auto* solucion = std::get_if<SolucionSolver>(&resultado))
        if (auto rechazo = rechazoSolucionSolver(solicitud.lineas, *solucion)) resultado = MensajeSolver{std::move(*rechazo)};

    if (auto* solucion = std::get_if<SolucionSolver>(&resultado)) {
        // The amounts land on the lines that were sent, even if the list changed meanwhile.
        aplicarSolucionSolver(solicitud.lineas, *solucion);
        // Like any edit: recalculated before the store starts, so that the stored lines
        // carry their new dry matter; the store queued behind the edits' stores, not
        // waited for; one notification.
        trasEdicion();
    } else {
        mostrarMensaje(std::get<MensajeSolver>(resultado).texto);
    }
}

}  // namespace ralvenix
