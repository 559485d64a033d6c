#pragma once
// One diet line joined with its feed and, for a concentrate, the feeds of its recipe: the
// working list of the diet calculation state.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "ModelosFirebase/RestriccionIngrediente.h"
#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix {

// A recipe line's feed that is not among the loaded ones, and why (AlimentoFaltante.h).
struct IngredienteAusente {
    std::string uidAlimento;
    MotivoFaltante motivo = MotivoFaltante::porLlegar;
    std::string nombre;  // as a mark holds it; empty when unknown
    bool operator==(const IngredienteAusente&) const = default;
};

struct AlimentoCompuesto {
    bool esConcentrado = false;
    ModeloAlimentoBase alimento;
    // The very line object held by the diet, so a change made through either is seen by
    // both.
    std::shared_ptr<IngredienteDieta> ingrediente;
    // The recipe's feeds found locally, in recipe order; empty for a plain feed.
    std::vector<ModeloAlimentoBase> ingredientesConcentrado;
    // The recipe's feeds that are not loaded, with why. A recipe line whose feed is neither
    // loaded nor here is taken as not here yet (on its way, or not downloaded): the
    // concentrate then keeps its stored values.
    std::vector<IngredienteAusente> ingredientesAusentes;
    // The share of the line's kg as fed that counts: for a concentrate, its recipe without
    // the lines of deleted feeds (set by its summary, ResumenConcentrado.h); 1 for a plain
    // feed. A deleted ingredient's kg count nowhere: neither as fed, nor as dry matter, nor
    // in the price.
    double fraccionContada = 1;
    // Bound on the line's kg for the optimisation; memory only.
    std::optional<RestriccionIngrediente> restriccionIngrediente;
};

// Entries are shared so that the screens and the asynchronous operations can hold one
// across edits that insert or remove other entries.
using ListaAlimentosCompuestos = std::vector<std::shared_ptr<AlimentoCompuesto>>;

// The line's kg as fed that count in the ration (fraccionContada): for a concentrate with a
// deleted ingredient, the kg of the others. Every figure of a diet counts a line by them.
double kgContados(const AlimentoCompuesto& entrada);

// The value of the feed's first nutrient entry with that id; 0 when there is none.
double obtenerValorNutriente(const ModeloAlimentoBase& alimento, std::int64_t idComponente);

// Gives every feed a value for each catalogue id (0 for the missing ones) and sorts its
// list by id. Entries outside the catalogue and repeated ids stay. Memory only.
void normalizarAlimentosCompuestos(ListaAlimentosCompuestos& alimentos);

}  // namespace ralvenix
