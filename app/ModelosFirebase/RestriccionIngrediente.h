#pragma once
// A bound on how many kg of one feed the optimisation service may put in a diet line.
// It lives in memory only, beside the line, and is only ever written into the request.

#include <optional>

#include "ModelosFirebase/ConfiguracionRestriccion.h"
#include "ModelosFirebase/Enums/Enums.h"
#include "base/Valor.h"

namespace ralvenix {

// Built as the diet editor's inclusion dialog starts one: a lower bound, active, with
// no bound set yet.
struct RestriccionIngrediente {
    EnumCondicionRestriccion condicion = EnumCondicionRestriccion::minimo;
    std::optional<ConfiguracionRestriccionSimple> minimo;  // kg of the feed
    std::optional<ConfiguracionRestriccionSimple> maximo;
    std::optional<ConfiguracionRango> rango;
    std::optional<ConfiguracionRangoLimite> rangoLimite;
    bool activo = true;

    // "condicion", "minimo", "maximo", "rango", "rangoLimite" (null when absent), "activo".
    Mapa toMap() const;

    bool operator==(const RestriccionIngrediente&) const = default;
};

}  // namespace ralvenix
