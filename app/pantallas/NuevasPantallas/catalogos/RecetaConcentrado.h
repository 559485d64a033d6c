#pragma once
// The concentrate editor's rules as plain code (no toolkit): the recipe is typed as
// kilograms per ingredient and stored as shares of the batch as fed (porcentajeBH). The
// estimate of the nutrient values follows the kilograms on screen: it is computed on a
// copy with the shares those kilograms give, so the concentrate itself changes only when
// it is saved.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ReglasNumero.h"
#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix::catalogos {

using KilosPorAlimento = std::map<std::string, double, std::less<>>;

inline constexpr const char* kRecetaIncompleta = "Indica un nombre y agrega al menos un ingrediente.";
inline constexpr const char* kCantidadInvalida =
    "Las cantidades deben ser números de 0 a 100,000 kg: corrige las que tienen un mensaje bajo su campo.";

// What the editor holds of its recipe's feeds, as stored (deletion marks included). Until
// they are read, and after a failed read, no line is told missing and no value is
// computed: the stored ones stand.
struct AlimentosReceta {
    bool leidos = false;
    // Of the feeds not held, those the shared catalogue answered it holds: each a shared
    // feed not downloaded; any other not held may be an own one on its way.
    std::set<std::string, std::less<>> enCatalogoCompartido;
    std::vector<ModeloAlimentoBase> guardados;
};

// The stored record (or mark) of the feed `uid`; none when nothing of it is held.
const ModeloAlimentoBase* guardadoDe(const AlimentosReceta& receta, std::string_view uid);

// Adds the live feeds among `disponibles` of recipe lines the read did not hold (a line
// added from the ingredient sheet after the read).
void completarConDisponibles(AlimentosReceta& receta, const ModeloAlimentoBase& concentrado,
                             const std::vector<ModeloAlimentoBase>& disponibles);

// Why the line of the feed `uid` is not counted (AlimentoFaltante.h); none when it is, or
// while the feeds are not read.
std::optional<MotivoFaltante> motivoLinea(const AlimentosReceta& receta, std::string_view uid);

// The recipe that counts and that a save stores: the lines of deleted feeds left out, the
// others as they are (their kilograms make the batch without the deleted ones).
ModeloAlimentoBase sinEliminados(const ModeloAlimentoBase& concentrado, const AlimentosReceta& receta);

// True when the values can be computed from the recipe: its feeds read and every one here.
// Otherwise (a feed not downloaded or on its way) the stored values stand.
bool recetaCompleta(const ModeloAlimentoBase& concentrado, const AlimentosReceta& receta);

// A typed amount: a comma counts as the decimal point; an empty text counts 0; a text that
// is not an amount reglas::kCantidad keeps (not a number, negative, above its ceiling) is
// NaN, which the batch leaves out and the save refuses, while the field names why.
double leerKilos(std::string_view texto);

// At opening each line's stored share stands for its kilograms (60/40 opens as 60 and 40 kg).
KilosPorAlimento kilosIniciales(const ModeloAlimentoBase& concentrado);

// The batch: the kilograms of each recipe line (0 for a line without a valid amount).
double totalKg(const ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos);

// Why the recipe cannot be saved, or nothing: a blank name, no line or a batch of 0 kg; an
// amount that is not valid (it would store a negative or meaningless share).
std::optional<std::string> motivoSinGuardar(std::string_view nombre, const ModeloAlimentoBase& concentrado,
                                            const KilosPorAlimento& kilos);

// Each line's share: its kilograms over the batch, times 100. The batch must be above 0.
void aplicarPorcentajes(ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos);

// Rewrites the concentrate's nutrient values from its stored shares and the feeds found
// among `disponibles`; a line whose feed is not among them leaves the values as stored
// (the editor computes only a complete recipe: recetaCompleta).
void recalcularAporte(ModeloAlimentoBase& concentrado, const std::vector<ModeloAlimentoBase>& disponibles);

// The nutrient values the kilograms on screen give, on a copy of the recipe that counts
// (sinEliminados); nothing while the batch is not above 0, an amount is invalid or the
// recipe is not complete (recetaCompleta).
std::optional<ModeloAlimentoBase> aporteEstimado(const ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos,
                                                 const AlimentosReceta& receta);

// The tiles of the estimate: every catalogue row, in catalogue order, whose value is not 0,
// and always dry matter (id 1).
struct TeselaAporte {
    std::int64_t id;
    std::string abreviatura;
    double valor;
};
std::vector<TeselaAporte> teselasAporte(const ModeloAlimentoBase& concentrado);

// The feeds the ingredient sheet offers, in their order: no concentrate, not the
// concentrate itself, none already in the recipe.
std::vector<const ModeloAlimentoBase*> ingredientesOfrecidos(const ModeloAlimentoBase& concentrado,
                                                             const std::vector<ModeloAlimentoBase>& disponibles);

}  // namespace ralvenix::catalogos
