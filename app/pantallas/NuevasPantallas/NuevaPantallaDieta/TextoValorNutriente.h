#pragma once
// How the feed search and the nutrient tests write a nutrient content: "0" for an
// infinite or undefined value, a whole number without decimals, otherwise four decimals
// without trailing zeros (12.5; a value whole at four decimals loses its point).

#include <string>

namespace ralvenix::editorDieta {

std::string textoValorNutriente(double valor);

}  // namespace ralvenix::editorDieta
