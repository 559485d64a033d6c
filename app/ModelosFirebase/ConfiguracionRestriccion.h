#pragma once
// The bounds of a restriction, in nutrient units (a requirement set) or in kg of a feed
// (a diet line): one bound, a range, an optimum zone, a hard limit, and an optimum zone
// with optional hard limits. Their maps always carry every key, an absent value as null;
// their readers take any number as a decimal and fail on anything else.

#include <optional>

#include "ModelosFirebase/Enums/Enums.h"
#include "ModelosFirebase/FormaMapa.h"
#include "base/Valor.h"

namespace ralvenix {

struct ConfiguracionRestriccionSimple {
    double cantidad = 0;
    EnumTipoRestriccion tipoRestriccion = EnumTipoRestriccion::dura;
    std::optional<double> penalizacion;  // weight of a flexible bound

    Mapa toMap() const;
    static ConfiguracionRestriccionSimple fromMap(const Mapa& mapa);
    bool operator==(const ConfiguracionRestriccionSimple&) const = default;
};

struct ConfiguracionRango {
    ConfiguracionRestriccionSimple cantidadMinima;
    ConfiguracionRestriccionSimple cantidadMaxima;

    Mapa toMap() const;
    // Both ends are required maps.
    static ConfiguracionRango fromMap(const Mapa& mapa);
    bool operator==(const ConfiguracionRango&) const = default;
};

struct ConfiguracionOptimo {
    double cantidadMinima = 0;
    double cantidadMaxima = 0;
    std::optional<double> penalizacionDeficit;  // below the zone
    std::optional<double> penalizacionExceso;   // above the zone

    Mapa toMap() const;
    static ConfiguracionOptimo fromMap(const Mapa& mapa);
    bool operator==(const ConfiguracionOptimo&) const = default;
};

struct ConfiguracionLimiteDuro {
    double valor = 0;

    Mapa toMap() const;
    static ConfiguracionLimiteDuro fromMap(const Mapa& mapa);
    bool operator==(const ConfiguracionLimiteDuro&) const = default;
};

struct ConfiguracionRangoLimite {
    ConfiguracionOptimo optimo;
    std::optional<ConfiguracionLimiteDuro> limiteDuroMinimo;  // absent: no hard limit below
    std::optional<ConfiguracionLimiteDuro> limiteDuroMaximo;  // absent: no hard limit above

    Mapa toMap() const;
    // "optimo" is a required map.
    static ConfiguracionRangoLimite fromMap(const Mapa& mapa);
    bool operator==(const ConfiguracionRangoLimite&) const = default;
};

// A nutrient restriction and a feed-line restriction carry the same four bound fields,
// written under the same four keys ("minimo", "maximo", "rango", "rangoLimite").
template <typename R>
void escribirCotas(Mapa& mapa, const R& restriccion) {
    mapa.poner("minimo", formaMapa::mapaONulo(restriccion.minimo));
    mapa.poner("maximo", formaMapa::mapaONulo(restriccion.maximo));
    mapa.poner("rango", formaMapa::mapaONulo(restriccion.rango));
    mapa.poner("rangoLimite", formaMapa::mapaONulo(restriccion.rangoLimite));
}

template <typename R>
void leerCotas(const Mapa& mapa, R& restriccion) {
    using formaMapa::registroOAusente;
    restriccion.minimo = registroOAusente(mapa, "minimo", &ConfiguracionRestriccionSimple::fromMap);
    restriccion.maximo = registroOAusente(mapa, "maximo", &ConfiguracionRestriccionSimple::fromMap);
    restriccion.rango = registroOAusente(mapa, "rango", &ConfiguracionRango::fromMap);
    restriccion.rangoLimite = registroOAusente(mapa, "rangoLimite", &ConfiguracionRangoLimite::fromMap);
}

}  // namespace ralvenix
