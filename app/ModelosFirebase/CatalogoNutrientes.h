#pragma once
// The fixed catalogue of the 71 nutritional components. Every nutrient value of a feed,
// every restriction of a requirement set and every balance entry refers to a row by id.

#include <cstdint>
#include <string>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"

namespace ralvenix {

struct ComponenteNutricional {
    std::int64_t id;
    std::string nombre;
    std::string abreviatura;
    EnumUnidadNutriente unidad;
    EnumCategoriaCompoenete categoria;
    EnumTipoComponenteNutricional tipo;
};

class CatalogoComponentesNutricionales {
public:
    // The rows in their written order, which is not the order of the ids: it is the order
    // in which missing nutrients are appended and balance entries are created.
    static const std::vector<ComponenteNutricional>& lista();

    // The first row with that id, or null.
    static const ComponenteNutricional* obtenerPorId(std::int64_t id);
};

}  // namespace ralvenix
