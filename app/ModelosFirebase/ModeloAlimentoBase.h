#pragma once
// A feed of the current diet system: a plain feed or a concentrate recipe, with its
// nutrient values keyed by catalogue id. It travels to the cloud as its feed map.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"
#include "ModelosFirebase/ValorComponenteNutricional.h"
#include "base/FechaHora.h"
#include "base/IdLocal.h"
#include "base/Valor.h"

namespace ralvenix {

// One recipe line of a concentrate.
struct IngredienteConcentrado {
    std::string uidAlimento;
    double porcentajeBH = 0;  // share of the as-fed mix, percent
    double costoKg = 0;       // price per kg as fed

    Mapa toMap() const;
    // "uidAlimento" must be text or null; the two numbers are read leniently: a number,
    // or a text that parses as a decimal (' 12.5 '); anything else reads as 0.
    static IngredienteConcentrado fromMap(const Mapa& mapa);

    bool operator==(const IngredienteConcentrado&) const = default;
};

// Every creator gives the identity, texts, flags, kind, date and nutrient values; the
// defaults below only make a record built empty well defined.
struct ModeloAlimentoBase {
    std::int64_t id = kIdAutomatico;
    std::string uid;
    std::string nombre;
    std::string nombreMinusculas;  // search key; lives only in the cloud map
    std::string descripcion;
    std::vector<std::string> tipos;  // value names of EnumCategoriaAlimento
    bool creacionUsuario = false;
    bool eliminado = false;
    EnumTipoAlimentoBase tipoAlimento = EnumTipoAlimentoBase::alimento;
    // Replaced by a new list whenever lines are added or removed; lines change in place.
    std::vector<IngredienteConcentrado> ingredientesConcentrado;
    bool usarPrecioManualConcentrado = false;
    double precioManualConcentrado = 0;
    FechaHora fechaActualizacion = FechaHora::ahora();
    std::vector<ValorComponenteNutricional> componentesNutricionales;

    bool esConcentrado() const { return tipoAlimento == EnumTipoAlimentoBase::concentrado; }
    double totalPorcentajeConcentrado() const;
    // A concentrate with at least one line whose shares add up to 100 (within 0.001).
    bool recetaConcentradoCompleta() const;

    void convertirEnConcentrado() { tipoAlimento = EnumTipoAlimentoBase::concentrado; }
    // Adds the feed to the recipe at 0 %, or resets its share to 0 when already there;
    // turns the feed into a concentrate. Nothing happens for "" or the feed's own uid.
    void establecerIngredienteConcentrado(std::string_view uidAlimento);
    // Removes every recipe line of that feed; the kind stays.
    void quitarIngredienteConcentrado(std::string_view uidAlimento);

    // The feed map. Refreshes `nombreMinusculas` from `nombre` first, so the key written
    // always matches the name beside it.
    Mapa toMap();
    // The reduced map sent to the optimisation service: "uid", "nombre",
    // "componentesNutricionales".
    Mapa toMapSolver() const;
    // A new record (unset id) read from a feed map; raises ErrorLecturaMapa at the first
    // key that breaks its rule.
    static ModeloAlimentoBase fromMap(const Mapa& mapa);

    // Search key of a name: Unicode trim, then simple lower-casing. Accents stay.
    static std::string normalizarNombre(std::string_view nombre);
};

}  // namespace ralvenix
