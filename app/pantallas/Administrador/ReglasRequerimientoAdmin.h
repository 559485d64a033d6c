#pragma once
// The shared requirement editor's decisions that need no widgets: the restriction its
// nutrient panel adds, the solver switch of a card, the colour choices, moving a
// restriction up or down, and the documents its saves write. Qt-free.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/RestriccionNutricional.h"

namespace ralvenix::administrador {

// A colour a restriction may carry: "0xAARRGGBB", or none.
struct OpcionColor {
    std::optional<std::string> valor;
    std::string nombre;
    // The colour as ARGB, or none for no value (or a value that does not read).
    std::optional<std::uint32_t> color() const;
};

// "Sin color" first, then the sixteen colours, in the order offered.
const std::array<OpcionColor, 17>& opcionesColor();
// The option a restriction shows: "Sin color" for none or an empty text; none when its text
// is not one of the table's.
std::optional<std::size_t> opcionDeColor(const std::optional<std::string>& color);
// Stores the option's value ("Sin color" stores none).
void elegirColor(RestriccionNutricional& restriccion, const OpcionColor& opcion);

// What the plus button of a nutrient row adds: a flexible range from 0 to 0 without penalty,
// active, applied by the solver when the nutrient allows it, not set by hand.
RestriccionNutricional restriccionNuevaAdmin(std::int64_t idNutriente);

// The switch "Aplicar al solver": the stored flag once set by hand, the nutrient's default
// otherwise; enabled only when the solver has no reason to leave the nutrient out.
bool usoEfectivoEnSolver(const RestriccionNutricional& restriccion);
bool solverConfigurable(std::int64_t idNutriente);
// The grey line under "Aplicar al solver".
std::string textoSolver(const RestriccionNutricional& restriccion);
// Turning the switch: the new position, set by hand.
void fijarUsoEnSolver(RestriccionNutricional& restriccion, bool usar);

// The documents of the saves: a new set has the server's time as both dates; an edited one
// as its change date only (its creation date stays its own).
Mapa documentoNuevo(const ModeloRequerimiento& requerimiento);
Mapa documentoEditado(const ModeloRequerimiento& requerimiento);

}  // namespace ralvenix::administrador
