#pragma once
// A classic diet's own copy of a requirement set, tied to the diet by its local id.

#include <cstdint>

#include "base/IdLocal.h"
#include "base/Valor.h"
#include "modelos/textosRequerimiento.h"

namespace ralvenix {

class RequerimentsDietas : public TextosRequerimiento {
public:
    // A copy always belongs to a diet: its local id, or -1 / kIdAutomatico for a copy
    // held only in memory, so there is no constructor without it.
    explicit RequerimentsDietas(std::int64_t idDieta) : idDieta(idDieta) {}

    std::int64_t id = kIdAutomatico;
    std::int64_t idDieta;

    // The requirement map (seventeen texts); carries neither `id` nor `idDieta`.
    Mapa toMap() const;
    // Overwrites the seventeen texts from the map; `id` and `idDieta` stay.
    void fromMap(const Mapa& mapa);

    bool operator==(const RequerimentsDietas&) const = default;
};

}  // namespace ralvenix
