#pragma once
// The texts of a concentrate inside the diet editor: the recipe card's title, subtitle and
// ingredient lines, the name proposed for a new concentrate, and the short number form.

#include <optional>
#include <set>
#include <string>

#include "calculoDieta/AlimentoCompuesto.h"
#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix::editorDieta {

// At most `decimales` decimals, without trailing zeros (2.500 → "2.5", 3.000 → "3");
// a non-finite number gives "0".
std::string textoCantidad(double valor, int decimales = 3);

// "Concentrado " followed by the number of concentrate lines plus one.
std::string nombreConcentradoPropuesto(const ListaAlimentosCompuestos& alimentos);

std::string tituloReceta(const AlimentoCompuesto& concentrado);
std::string subtituloReceta(const AlimentoCompuesto& concentrado);
// "25 % · 2.5 kg BH · $4.00/kg" for the recipe line at `indice`; for a line whose feed is
// gone, its share and that it no longer counts.
std::string detalleIngrediente(const AlimentoCompuesto& concentrado, std::size_t indice);
// The loaded feed of a recipe line; null when it is not loaded.
const ModeloAlimentoBase* ingredienteCargado(const AlimentoCompuesto& concentrado, const std::string& uidAlimento);
// The texts of a recipe line whose feed is not counted (deleted, not downloaded, on its
// way), naming it when a mark holds its name; none for a loaded one.
std::optional<TextosFaltante> textosIngredienteFaltante(const AlimentoCompuesto& concentrado,
                                                        const std::string& uidAlimento);
// The loaded feed's name, or the state and the name known ("Alimento eliminado · Soya").
std::string nombreIngrediente(const AlimentoCompuesto& concentrado, std::size_t indice);

// The recipe feeds gone from the diet's concentrates that `avisados` (concentrate and feed
// uids) does not hold yet, told once: they join `avisados`; nothing when none is new.
std::optional<std::string> avisoIngredientesEliminados(const ListaAlimentosCompuestos& alimentos,
                                                       std::set<std::string>& avisados);

// The price the concentrate price dialog opens with.
std::string textoPrecioManual(const ModeloAlimentoBase& concentrado);

}  // namespace ralvenix::editorDieta
