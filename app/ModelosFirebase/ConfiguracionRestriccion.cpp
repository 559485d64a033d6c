#include "ModelosFirebase/ConfiguracionRestriccion.h"

namespace ralvenix {

using namespace formaMapa;

Mapa ConfiguracionRestriccionSimple::toMap() const {
    return Mapa{{"cantidad", cantidad},
                {"tipoRestriccion", nombreValor(tipoRestriccion)},
                {"penalizacion", numeroONulo(penalizacion)}};
}

ConfiguracionRestriccionSimple ConfiguracionRestriccionSimple::fromMap(const Mapa& mapa) {
    ConfiguracionRestriccionSimple c;
    c.cantidad = numeroODefecto(mapa, "cantidad", 0);
    c.tipoRestriccion = enumODefecto(mapa, "tipoRestriccion", EnumTipoRestriccion::dura);
    c.penalizacion = numeroOAusente(mapa, "penalizacion");
    return c;
}

Mapa ConfiguracionRango::toMap() const {
    return Mapa{{"cantidadMinima", cantidadMinima.toMap()}, {"cantidadMaxima", cantidadMaxima.toMap()}};
}

ConfiguracionRango ConfiguracionRango::fromMap(const Mapa& mapa) {
    ConfiguracionRango c;
    c.cantidadMinima = registroRequerido(mapa, "cantidadMinima", &ConfiguracionRestriccionSimple::fromMap);
    c.cantidadMaxima = registroRequerido(mapa, "cantidadMaxima", &ConfiguracionRestriccionSimple::fromMap);
    return c;
}

Mapa ConfiguracionOptimo::toMap() const {
    return Mapa{{"cantidadMinima", cantidadMinima},
                {"cantidadMaxima", cantidadMaxima},
                {"penalizacionDeficit", numeroONulo(penalizacionDeficit)},
                {"penalizacionExceso", numeroONulo(penalizacionExceso)}};
}

ConfiguracionOptimo ConfiguracionOptimo::fromMap(const Mapa& mapa) {
    ConfiguracionOptimo c;
    c.cantidadMinima = numeroODefecto(mapa, "cantidadMinima", 0);
    c.cantidadMaxima = numeroODefecto(mapa, "cantidadMaxima", 0);
    c.penalizacionDeficit = numeroOAusente(mapa, "penalizacionDeficit");
    c.penalizacionExceso = numeroOAusente(mapa, "penalizacionExceso");
    return c;
}

Mapa ConfiguracionLimiteDuro::toMap() const { return Mapa{{"valor", valor}}; }

ConfiguracionLimiteDuro ConfiguracionLimiteDuro::fromMap(const Mapa& mapa) {
    return ConfiguracionLimiteDuro{numeroODefecto(mapa, "valor", 0)};
}

Mapa ConfiguracionRangoLimite::toMap() const {
    return Mapa{{"optimo", optimo.toMap()},
                {"limiteDuroMinimo", mapaONulo(limiteDuroMinimo)},
                {"limiteDuroMaximo", mapaONulo(limiteDuroMaximo)}};
}

ConfiguracionRangoLimite ConfiguracionRangoLimite::fromMap(const Mapa& mapa) {
    ConfiguracionRangoLimite c;
    c.optimo = registroRequerido(mapa, "optimo", &ConfiguracionOptimo::fromMap);
    c.limiteDuroMinimo = registroOAusente(mapa, "limiteDuroMinimo", &ConfiguracionLimiteDuro::fromMap);
    c.limiteDuroMaximo = registroOAusente(mapa, "limiteDuroMaximo", &ConfiguracionLimiteDuro::fromMap);
    return c;
}

}  // namespace ralvenix
