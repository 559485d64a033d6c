#pragma once
// The concentrate editor's rules as plain code (no toolkit): the recipe is typed as
// kilograms per ingredient and stored as shares of the batch as fed (porcentajeBH). The
// estimate of the nutrient values follows the kilograms on screen: it is computed on a
// copy with the shares those kilograms give, so the concentrate itself changes only when
// it is saved.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ReglasNumero.h"

namespace ralvenix::catalogos {

using KilosPorAlimento = std::map<std::string, double, std::less<>>;

inline constexpr const char* kRecetaIncompleta = "Indica un nombre y agrega al menos un ingrediente.";
inline constexpr const char* kCantidadInvalida =
    "Las cantidades deben ser números de 0 a 100,000 kg: corrige las que tienen un mensaje bajo su campo.";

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
// among `disponibles` (lines whose feed is missing add nothing and keep their share).
void recalcularAporte(ModeloAlimentoBase& concentrado, const std::vector<ModeloAlimentoBase>& disponibles);

// The nutrient values the kilograms on screen give, on a copy; nothing while the batch is
// not above 0, an amount is invalid or no feed is loaded yet.
std::optional<ModeloAlimentoBase> aporteEstimado(const ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos,
                                                 const std::vector<ModeloAlimentoBase>& disponibles);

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
