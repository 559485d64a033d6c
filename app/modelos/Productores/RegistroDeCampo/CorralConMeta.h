#pragma once
// The pen row of the scoring records (faecal score, body condition): the pen, its
// production stage with the stage's target, and one counter per score. The two rows
// differ only by the name of their counter list.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modelos/ReglasMapa.h"
#include "modelos/TablaMapa.h"

namespace ralvenix {

struct CorralConMeta {
    std::optional<std::string> nombre;      // pen name
    std::optional<std::string> nombreTipo;  // production stage
    std::optional<double> min;              // lower bound of the stage's target range
    std::optional<double> correcto;         // the stage's single target
    std::optional<double> max;              // upper bound of the stage's target range

    bool operator==(const CorralConMeta&) const = default;
};

// "nombre", "nombreTipo" (empty text when none, null reads as none), "min", "correcto",
// "max" (number texts, required), then the counter list under `claveContadores`
// (integers, required; written null when none).
template <class R, class C>
TablaMapa<R> tablaCorralConMeta(std::string claveContadores, std::optional<std::vector<std::int64_t>> C::*contadores) {
    const reglas::TextoOpcional texto{Valor("")};
    const reglas::DecimalEnTexto meta;
    return TablaMapa<R>{
        campo<R>("nombre", &R::nombre, texto),
        campo<R>("nombreTipo", &R::nombreTipo, texto),
        campo<R>("min", &R::min, meta),
        campo<R>("correcto", &R::correcto, meta),
        campo<R>("max", &R::max, meta),
        campo<R>(std::move(claveContadores), contadores, reglas::ListaDeEnteros{}),
    };
}

}  // namespace ralvenix
