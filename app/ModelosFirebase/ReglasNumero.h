#pragma once
// What a number a user types into an editor must be before anything stores it: a finite
// number, not below 0 (or its kind's floor), and not above a ceiling that no ration reaches (a typing slip such
// as 99,999,999,999 kg would otherwise be stored, uploaded and priced). Each kind of value
// has its rule; a refusal names the value and which limit it broke. Every editor of diets
// and feeds checks through here, so that one value is refused alike wherever it is typed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/RestriccionIngrediente.h"
#include "ModelosFirebase/RestriccionNutricional.h"

namespace ralvenix {

struct ReglaNumero {
    std::string_view nombre;  // how a refusal names the value: "La cantidad", "MS"
    double maximo;            // the ceiling, itself allowed
    std::string_view unidad;  // written after the ceiling (and a floor above 0) in a refusal; may be empty
    double minimo = 0;        // the floor, itself allowed
    // Above 0, the least a value other than 0 may be (itself allowed); 0 for none.
    double minimoSiNoEsCero = 0;
};

namespace reglas {
// A feed line's amount, or a diet's total, in kg per animal and day.
inline constexpr ReglaNumero kCantidad{"La cantidad", 100'000, "kg"};
// The target total of an optimisation: a diet's total, and at least a gram, the least
// total the optimiser takes (below it a ration has no amount to speak of).
inline constexpr ReglaNumero kObjetivoOptimizacion{.nombre = "La cantidad", .maximo = kCantidad.maximo, .unidad = "kg", .minimo = 0.001};
// Any price: per kg of feed, per kg of live weight, per litre of milk.
inline constexpr ReglaNumero kPrecio{"El precio", 1'000'000, "$"};
inline constexpr ReglaNumero kPesoVivo{"El peso vivo", 3'000, "kg"};
inline constexpr ReglaNumero kLitrosLeche{"El promedio de litros", 200, "L"};
inline constexpr ReglaNumero kGananciaDiaria{"La ganancia diaria", 20, "kg"};
inline constexpr ReglaNumero kAnimales{"El número de animales", 1'000'000, ""};
inline constexpr ReglaNumero kDias{"El número de días", 10'000, ""};
inline constexpr ReglaNumero kPorcentaje{"El porcentaje", 100, "%"};
// The weight of a flexible bound in the optimiser's objective (per unit of the nutrient it
// misses by): well below what the optimiser itself accepts, far above any useful weight.
inline constexpr ReglaNumero kPenalizacion{"La penalización", 1'000'000'000, ""};
// A weight on the scale of a particle separator's sieve or of a digestion sample.
inline constexpr ReglaNumero kPesoMuestra{"El peso", 100'000, "g"};
}  // namespace reglas

// A feed's dry matter, in % of the fresh weight, when it is not 0 (water): below it a ration
// given in dry matter would call for more kg as fed than the optimiser counts, so it
// refuses the feed.
inline constexpr double kMateriaSecaMinima = 0.01;

// A nutrient value of a feed, by the catalogue row's unit: dry matter is a share of the
// fresh weight (0, or kMateriaSecaMinima to 100 %); other percentages may pass 100 (the
// protein equivalent of urea is near 290 %), so their ceiling is wider. The rule names the row by its
// abbreviation, which must outlive it (the catalogue's rows do).
ReglaNumero reglaNutriente(const ComponenteNutricional& fila);

// A bound of a restriction on that nutrient: the rule of the nutrient's own values (a
// requirement is on the same scale as what the feeds supply); only finite and not below 0
// for an id the catalogue does not know.
ReglaNumero reglaCotaNutriente(std::int64_t idNutriente);

// The refusal of the first amount or penalty of a restriction that its rule refuses (the
// amounts by `cantidad`, the penalties by reglas::kPenalizacion), in the order the editors
// show them; none when every value can be kept. Every bound present is checked, whatever
// the kind in use. A requirement set is refused by its first refused restriction; a feed
// line's inclusion restriction is in kg (reglas::kCantidad).
std::optional<std::string> rechazoRestriccion(const RestriccionNutricional& restriccion);
std::optional<std::string> rechazoRestriccion(const RestriccionIngrediente& restriccion);
std::optional<std::string> rechazoRequerimiento(const ModeloRequerimiento& requerimiento);

// The refusal of the first nutrient value of `alimento`, in its list order, that its row's
// rule refuses; none when every value can be stored. Values of ids the catalogue does not
// know only have to be finite numbers, not below 0.
std::optional<std::string> rechazoValoresAlimento(const ModeloAlimentoBase& alimento);

// Why the optimiser cannot take `alimento` as a line of a diet, for the user: the feed by its
// name and what to correct. Its dry matter must keep the feed editor's rule, which a feed
// stored before that rule may break (0 < MS < kMateriaSecaMinima); a dry matter that is no
// number goes as none, which the optimiser counts 0, and the other values go as stored.
// None when it can be sent.
std::optional<std::string> rechazoAlimentoParaOptimizar(const ModeloAlimentoBase& alimento);

// Why the kg as fed that rescaling a ration to a target gives its lines cannot be stored,
// for the user; none when they can: the ration as fed keeps reglas::kCantidad, as a total
// typed by hand does (a target in dry matter over feeds of little dry matter, or a target
// far above a tiny ration, would otherwise store lines of millions of kg, or infinite ones).
std::optional<std::string> rechazoKgReescalados(const std::vector<double>& kg);

// Why `valor` cannot be stored under `regla`, for the user; none when it can.
std::optional<std::string> rechazoNumero(double valor, const ReglaNumero& regla);

// A typed number: blanks around ignored, a decimal with a point (sign and exponent
// allowed; "1." and ".5" are numbers), or with a comma for the point where `comaDecimal`.
// `vacio` for an empty text (the caller decides what that means); otherwise either `valor`
// or the refusal `mensaje` ("NaN", "Infinity" and "1e400" are not numbers).
struct NumeroTecleado {
    bool vacio = false;
    std::optional<double> valor;
    std::string mensaje;
};
NumeroTecleado leerNumeroTecleado(std::string_view texto, const ReglaNumero& regla, bool comaDecimal = false);

}  // namespace ralvenix
