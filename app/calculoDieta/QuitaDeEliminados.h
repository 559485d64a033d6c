#pragma once
// Taking the lines of deleted feeds out of a concentrate's recipe changes no ration: the
// other lines keep their kg, and every diet's line of the concentrate keeps only the kg that
// stay. The recipe and the diets' lines are one change, made over the concentrate and every
// diet of the account that uses it (the local store does it in one transaction), so that
// no diet counts the rest as the whole.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"

namespace ralvenix {

struct RecetaSinEliminados {
    // The recipe without those lines, the others' shares re-expressed over what stays (their
    // ratio and their sum as before); the recipe as it was when nothing stays.
    std::vector<IngredienteConcentrado> receta;
    // The kg of a line of the concentrate that stay, per kg: the shares of the lines kept
    // over those of every line (the lines at 0 % aside); 1 when all were at 0 %.
    double fraccion = 1;
    // Nothing worth keeping stays: the concentrate's lines leave the diets instead.
    bool nadaQueda = false;
    std::vector<std::string> quitados;  // the feeds taken out, in recipe order
};

// The recipe of `concentrado` without the lines whose feed `eliminado` says was deleted;
// none when it has no such line.
std::optional<RecetaSinEliminados> recetaSinEliminados(const ModeloAlimentoBase& concentrado,
                                                       const std::function<bool(std::string_view)>& eliminado);

// What the local store did when it took a concentrate's deleted feeds out of it and of the
// diets that use it.
struct QuitaDeEliminados {
    ModeloAlimentoBase concentrado;     // as stored
    std::vector<ModeloDieta> dietas;    // those whose lines changed, as stored
    std::vector<std::string> quitados;  // the deleted feeds taken out; none: nothing was
    double fraccion = 1;                // the kg of a line that stayed, per kg
    bool nadaQueda = false;             // the lines left the diets
};

// Every line of the concentrate `uidConcentrado` in the diet keeps the kg that stay, or
// leaves it when nothing stays. True when the diet changed.
bool encogerLineasDe(ModeloDieta& dieta, std::string_view uidConcentrado, const RecetaSinEliminados& sinEliminados);

}  // namespace ralvenix
