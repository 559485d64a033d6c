#pragma once
// A named set of nutrient restrictions for one livestock type, against which diets are
// balanced and optimised. It travels to the cloud as its requirement map.

#include <cstdint>
#include <string>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"
#include "ModelosFirebase/RestriccionNutricional.h"
#include "base/FechaHora.h"
#include "base/IdLocal.h"
#include "base/Valor.h"

namespace ralvenix {

// Every field has a defined value from construction on: the local store hands out an
// empty set in place of a missing one, and that placeholder must still write its map and
// print. Its kinds are the ones a map without them reads and the editors start from.
struct ModeloRequerimiento {
    std::int64_t id = kIdAutomatico;
    std::string uid;
    std::string nombre;
    std::string descripcion;
    EnumTipoModeloRestriccion tipoModelo = EnumTipoModeloRestriccion::personalizado;
    EnumTipoGanado tipoGanado = EnumTipoGanado::GanadoEngorda;
    // In the order added; whoever looks a nutrient up takes the first match.
    std::vector<RestriccionNutricional> restricciones;
    FechaHora fechaCreacion = FechaHora::ahora();
    FechaHora fechaActualizacion = FechaHora::ahora();
    bool eliminado = false;
    bool creacionUsuario = false;

    // The requirement map; the record is not changed.
    Mapa toMap() const;
    // A new set (unset id); raises ErrorLecturaMapa at the first key that breaks its rule.
    // Kinds, dates and solver flags never fail: they fall back.
    static ModeloRequerimiento fromMap(const Mapa& mapa);
    // A deep copy through the map: unset id, dates to the microsecond as local times.
    ModeloRequerimiento copia() const { return fromMap(toMap()); }

    // The first restriction on that nutrient, or null.
    const RestriccionNutricional* restriccionDe(std::int64_t idNutriente) const;
    RestriccionNutricional* restriccionDe(std::int64_t idNutriente);
};

}  // namespace ralvenix
