#pragma once
// What goes to the optimisation service: the requirement set, one entry per diet line
// (its feed's solver map, its price and its inclusion restriction), the target total and
// its basis. Built from copies taken when the optimisation starts, so that nothing the
// screen does while the service works can change what was sent.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/RestriccionIngrediente.h"
#include "base/Valor.h"

namespace ralvenix {

// One diet line as sent. A concentrate's feed carries its recipe summary and the line
// the price that summary set.
struct LineaSolver {
    std::shared_ptr<IngredienteDieta> ingrediente;  // the diet line itself: the answer's kg land here
    ModeloAlimentoBase alimento;
    std::optional<RestriccionIngrediente> restriccionIngrediente;
    // The share of the line's kg that counts (AlimentoCompuesto::fraccionContada): the
    // service weighs the kg that count, and the answer's kg are those.
    double fraccionContada = 1;
};

struct SolicitudSolver {
    ModeloRequerimiento requerimiento;
    std::vector<LineaSolver> lineas;  // in the order of the calculation state's lines
    double kgTotales = 0;
    std::string baseKgTotales = "bh";  // "bh" as fed, "ms" dry matter

    // The request body: "requerimiento" (the requirement map without its two dates),
    // "alimentos", "kgTotales", "baseKgTotales". Values JSON cannot hold (NaN, the
    // infinities) are written as null by the JSON writer.
    Mapa toMap() const;
    // The feed uid of each line, in line order: how the answer is matched to the lines.
    std::vector<std::string> uidsPorLinea() const;
};

}  // namespace ralvenix
