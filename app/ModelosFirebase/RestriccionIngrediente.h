#pragma once
// A bound on how many kg of one feed the optimisation service may put in a diet line.
// It lives in memory only, beside the line; the request carries its map, which the
// optimisation service reads back.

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
    // Reads that map (outside input): "condicion" unknown or missing gives `minimo`,
    // "activo" missing or null gives true; a bound of the wrong kind raises
    // ErrorLecturaMapa naming its key.
    static RestriccionIngrediente fromMap(const Mapa& mapa);

    bool operator==(const RestriccionIngrediente&) const = default;
};

}  // namespace ralvenix
