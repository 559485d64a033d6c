#pragma once
// A classic requirement set: a name, a livestock-type code and fifteen requirement
// texts. Diets never point to one; choosing it for a diet copies its texts into the
// diet's own RequerimentsDietas.

#include <cstdint>

#include "base/IdLocal.h"
#include "base/Valor.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/textosRequerimiento.h"

namespace ralvenix {

class Requeriments : public TextosRequerimiento {
public:
    std::int64_t id = kIdAutomatico;

    // Overwrites the seventeen texts from a requirement map (as written by
    // RequerimentsDietas::toMap); `id` stays.
    void fromMap(const Mapa& mapa);

    // A copy for a diet held only in memory: automatic id, `idDieta` -1.
    RequerimentsDietas toRequerimentsDietas() const;

    bool operator==(const Requeriments&) const = default;
};

}  // namespace ralvenix
