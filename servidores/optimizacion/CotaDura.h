#pragma once
// A hard bound of the optimisation as the diagnosis names it: its row of the programme
// and the item {"idNutriente" (nutrients only), "nombre", "tipo", "sentido"}.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Valor.h"

namespace ralvenix::optimizacion {

struct CotaDura {
    int fila = -1;
    std::optional<std::int64_t> idNutriente;
    std::string nombre;   // "Proteína Cruda (PC)", the feed's name, "Cantidad total"
    std::string tipo;     // "Restricción dura", "Inclusión dura", "Objetivo"
    std::string sentido;  // "mínimo 16.0 %", "máximo 2.0 kg", "25.0 kg base húmeda"

    Mapa toMap() const {
        Mapa m;
        if (idNutriente) m.poner("idNutriente", *idNutriente);
        m.poner("nombre", nombre);
        m.poner("tipo", tipo);
        m.poner("sentido", sentido);
        return m;
    }
};

}  // namespace ralvenix::optimizacion
