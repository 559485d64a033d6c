#pragma once
// How a typed nutrient value reads, as plain code (no toolkit): blanks around ignored, an
// optional sign, digits with an optional point (a leading or trailing point is accepted)
// and an optional exponent. Anything else (empty, a lone sign or point, a decimal comma,
// letters) is unreadable, and so is a text whose number is not finite ("1e400", "NaN"):
// an infinite value would turn every diet that uses the feed into NaN.

#include <optional>
#include <string>
#include <string_view>

namespace ralvenix::catalogos {

std::optional<double> leerValorNutriente(std::string_view texto);

// What one change of the input does: the value to store and, when the text was
// unreadable, the text that replaces it ("0").
struct CambioNutriente {
    double valor = 0;
    std::optional<std::string> textoNuevo;
};
CambioNutriente alCambiarNutriente(std::string_view texto);

}  // namespace ralvenix::catalogos
