#pragma once
// The optimisation request as the optimiser reads it: the requirement set, one entry per
// diet line (the feed's uid, name and nutrient values, its price per kg as fed and its
// inclusion restriction), the target total and its basis.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/RestriccionIngrediente.h"

namespace ralvenix::optimizacion {

struct LineaSolicitud {
    ModeloAlimentoBase alimento;  // uid, nombre and componentesNutricionales only
    double precio = 0;            // per kg as fed; finite, not negative
    std::optional<RestriccionIngrediente> restriccionIngrediente;

    // How the answer and the diagnosis name the line.
    const std::string& nombre() const { return alimento.nombre.empty() ? alimento.uid : alimento.nombre; }
};

struct SolicitudOptimizacion {
    ModeloRequerimiento requerimiento;
    std::vector<LineaSolicitud> lineas;  // in request order
    double kgTotales = 0;                // finite, above 0
    bool baseMateriaSeca = false;        // "ms"; "bh" otherwise

    // Reads the request body, checked whole first (ValidacionSolicitud). Raises
    // ErrorSolicitud naming the first bad key, or for an empty diet, and
    // ErrorTiempoAgotado when its JSON is still being read at `plazo`. Null nutrient
    // values count 0.
    static SolicitudOptimizacion leer(std::string_view json,
                                      std::chrono::steady_clock::time_point plazo = std::chrono::steady_clock::time_point::max());
};

}  // namespace ralvenix::optimizacion
