#pragma once
// A classic feed: a name, type tags and seventeen values. Adding it to a classic diet
// copies it into a new feed line. Backups carry the user's own feeds as the backup map,
// every value as number text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/IdLocal.h"
#include "base/Valor.h"
#include "modelos/TablaMapa.h"
#include "modelos/alimentosDietas.h"
#include "modelos/valoresAlimento.h"

namespace ralvenix {

inline constexpr std::string_view kTipoFabricado = "Fabricado";  // tag of a feed made from a diet's totals

class Alimentos : public ValoresAlimento {
public:
    std::int64_t id = kIdAutomatico;
    std::optional<std::string> nombre;
    std::vector<std::string> tipo;
    bool creadaUsuario = false;
    std::optional<std::int64_t> databaseVersion;

    // The backup map: "nombre" (null when none), "tipo", then the seventeen values.
    Mapa toMap() const;
    // Fills this feed from a backup map and marks it as the user's own; stops with
    // ErrorLecturaMapa at the first bad value. `id` and `databaseVersion` stay.
    void fromMap(const Mapa& mapa);

    // A new in-memory line (no `idDieta`) with this feed's name, tags and values.
    AlimentosDietas toAlimentosDietas() const;

    static const TablaMapa<Alimentos>& tablaMapa();

    bool operator==(const Alimentos&) const = default;
};

}  // namespace ralvenix
