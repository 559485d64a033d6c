#pragma once
// The requirement catalogue's filter and sections as plain code (no toolkit): a set passes
// when its name or its description, lower-cased, holds the lower-cased search text; the
// passing sets are split by livestock type into three sections, always all three, in the
// table's order, each keeping the list's order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloRequerimiento.h"

namespace ralvenix::catalogos {

struct SeccionRequerimientos {
    EnumTipoGanado tipo;
    const char* titulo;
    const char* icono;   // icon-font name
    std::uint32_t color;  // accent, ARGB
};
inline constexpr std::array<SeccionRequerimientos, 3> kSeccionesRequerimientos{{
    {EnumTipoGanado::GanadoEngorda, "Ganado Engorda", "agriculture", 0xFFEF6C00},
    {EnumTipoGanado::GanadoLechero, "Ganado Lechero", "water_drop", 0xFF1E88E5},
    {EnumTipoGanado::Ovinos, "Ovinos", "pets", 0xFF43A047},
}};

bool requerimientoPasa(const ModeloRequerimiento& r, std::string_view busqueda);

// For each section of the table, the positions in `lista` of its passing sets.
std::array<std::vector<std::size_t>, 3> agruparRequerimientos(const std::vector<ModeloRequerimiento>& lista,
                                                               std::string_view busqueda);

}  // namespace ralvenix::catalogos
