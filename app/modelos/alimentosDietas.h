#pragma once
// One feed line of a classic diet: a copy of a classic feed's name, tags and seventeen
// values, plus the quantity fed, its dry matter, its price and its share of the ration.
// The line belongs to its diet through `idDieta`; the diet holds no list of lines.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/IdLocal.h"
#include "base/Valor.h"
#include "modelos/TablaMapa.h"
#include "modelos/valoresAlimento.h"

namespace ralvenix {

class AlimentosDietas : public ValoresAlimento {
public:
    std::int64_t id = kIdAutomatico;
    std::optional<std::int64_t> idDieta;  // none for a line held only in memory
    double precioKg = 0;
    double materiaSecaAlim = 0;  // MS / 100 × BH_kg, set by each diet calculation
    double BH_kg = 0;
    std::optional<std::string> nombre;
    std::vector<std::string> tipo;
    double BH_p = 0;  // share of the diet's total kg as fed, 0 to 1
    std::optional<std::int64_t> databaseVersion;

    // The feed-line map (24 keys); carries neither `id` nor `idDieta`.
    Mapa toMap() const;
    // Fills this line key by key; stops with ErrorLecturaMapa at the first bad value.
    void FromMap(const Mapa& mapa);

    static const TablaMapa<AlimentosDietas>& tablaMapa();

    bool operator==(const AlimentosDietas&) const = default;
};

}  // namespace ralvenix
