#pragma once
// One restriction of a requirement set on one nutrient. The bound field named like
// `condicion` carries it; the other three are normally absent.

#include <cstdint>
#include <optional>
#include <string>

#include "ModelosFirebase/ConfiguracionRestriccion.h"
#include "ModelosFirebase/Enums/Enums.h"
#include "base/Valor.h"

namespace ralvenix {

struct RestriccionNutricional {
    std::int64_t idNutriente = 0;  // catalogue id
    EnumCondicionRestriccion condicion = EnumCondicionRestriccion::minimo;
    std::optional<ConfiguracionRestriccionSimple> minimo;
    std::optional<ConfiguracionRestriccionSimple> maximo;
    std::optional<ConfiguracionRango> rango;
    std::optional<ConfiguracionRangoLimite> rangoLimite;
    std::optional<std::string> observaciones;
    std::optional<std::string> color;  // "0xAARRGGBB"; absent or "" means none
    bool activo = true;
    bool usarEnSolver = true;  // whether the optimisation service applies it
    bool usoSolverConfigurado = false;  // set by hand by an administrator

    // Every key is written, an absent value as null.
    Mapa toMap() const;
    // Raises ErrorLecturaMapa on a decimal "idNutriente", a bound that is not a map, a
    // non-text note or colour, a non-boolean "activo". Without "usarEnSolver" the
    // nutrient's default applies (CompatibilidadRestriccionesSolver).
    static RestriccionNutricional fromMap(const Mapa& mapa);
    // A deep copy through the map.
    RestriccionNutricional copia() const { return fromMap(toMap()); }

    bool operator==(const RestriccionNutricional&) const = default;
};

}  // namespace ralvenix
