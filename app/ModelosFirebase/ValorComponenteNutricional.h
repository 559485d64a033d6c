#pragma once
// One nutrient value of a feed, keyed by the catalogue id of the nutrient.

#include <cstdint>

#include "base/Valor.h"

namespace ralvenix {

struct ValorComponenteNutricional {
    std::int64_t idComponente = 0;
    double valor = 0;

    // {"idComponente": integer, "valor": decimal}
    Mapa toMap() const;
    // Missing or null keys give 0; "idComponente" must be an integer (5.0 fails), "valor"
    // any number. Raises ErrorLecturaMapa otherwise.
    static ValorComponenteNutricional fromMap(const Mapa& mapa);

    bool operator==(const ValorComponenteNutricional&) const = default;
};

}  // namespace ralvenix
