#include "pantallas/NuevasPantallas/catalogos/LecturaNutriente.h"

#include <cmath>

#include "base/FormasTexto.h"

namespace ralvenix::catalogos {

std::optional<double> leerValorNutriente(std::string_view texto) {
    if (!esDecimal(texto)) return std::nullopt;
    const double v = parseDecimalEstricto(texto);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

CambioNutriente alCambiarNutriente(std::string_view texto) {
    if (auto v = leerValorNutriente(texto)) return {*v, std::nullopt};
    return {0.0, std::string("0")};
}

}  // namespace ralvenix::catalogos
