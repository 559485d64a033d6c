#pragma once
// The in-memory part of building and changing concentrate recipes inside a diet: the
// recipe shares are kept relative to the concentrate's current kg, so that moving a feed
// in or taking one out leaves every other ingredient with its kg. Storing is the
// caller's.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculoDieta/AlimentoCompuesto.h"
#include "base/FechaHora.h"

namespace ralvenix {

// A new, empty concentrate made from the diet editor: one of the user's own feeds with a
// zero value for every catalogue nutrient. A blank name gives "Nuevo concentrado".
ModeloAlimentoBase nuevoConcentradoDeDieta(std::string_view nombre, std::string uid, const ModeloDieta& dieta,
                                           FechaHora fecha);

// Appends a line at 0 kg for the concentrate and its entry; gives the entry.
std::shared_ptr<AlimentoCompuesto> agregarConcentradoADieta(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                                                            ModeloAlimentoBase concentrado);

// Moves the plain entry's feed into the concentrate's recipe with all its kg, removes the
// plain line and recomputes the concentrate's summary. False (nothing done) when
// `alimento` is a concentrate or `concentrado` is not; raises ErrorEstadoDieta with the
// text for the user, changing nothing, when the move is refused. The recipe's feed is
// `almacenado` (the feed as stored) when given, else the entry's own feed.
bool moverAConcentrado(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                       const std::shared_ptr<AlimentoCompuesto>& alimento,
                       const std::shared_ptr<AlimentoCompuesto>& concentrado,
                       const ModeloAlimentoBase* almacenado = nullptr);

enum class ResultadoSacarIngrediente {
    sinCambios,   // not a concentrate, or the feed is not in its recipe
    actualizado,  // the concentrate keeps the other ingredients: store it
    disuelto,     // nothing left: its line is gone; its feed stays as stored
};

// Gives the ingredient's kg back to the diet, onto the first plain line of that feed or a
// new line placed right after the concentrate. Raises ErrorEstadoDieta, changing
// nothing, when the ingredient's feed is not loaded.
ResultadoSacarIngrediente sacarDeConcentrado(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                                             const std::shared_ptr<AlimentoCompuesto>& concentrado,
                                             std::string_view uidAlimento);

// Why a recipe line's feed is not counted; none when it is loaded. A feed neither loaded
// nor listed among `ingredientesAusentes` is taken as on its way.
std::optional<MotivoFaltante> motivoIngrediente(const AlimentoCompuesto& concentrado, std::string_view uidAlimento);

// The recipe lines whose feed was deleted (here, on another machine, or withdrawn from the
// shared catalogue): they stay in the recipe, out of the summary, until the user removes
// them. A feed only not here is not among them.
std::vector<IngredienteConcentrado> ingredientesFaltantes(const AlimentoCompuesto& concentrado);

}  // namespace ralvenix
