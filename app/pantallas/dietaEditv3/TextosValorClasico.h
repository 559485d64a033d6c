#pragma once
// The number texts of the legacy classic editor. A value that is not finite (a ratio of an
// empty ration, a break-even with a zero price) reads "—" in every form.

#include <cstdint>
#include <string>

namespace ralvenix {

std::string textoPlanoClasico(double valor);     // shortest exact text, "450.0"
std::string textoDosDecimales(double valor);     // "7.00"
std::string textoMonedaClasico(double valor);    // "$1,234.50", "-$120.00"
std::string textoPrecioLeche(double valor);      // "1,234.568 $"
std::string textoEnteroClasico(std::int64_t valor);

// A typed number: the whole text, blanks around it ignored, a decimal with a point (an
// optional sign and exponent); only finite values count. None otherwise (a comma, letters,
// "NaN", "Infinity", nothing).
bool numeroTecleado(const std::string& texto, double& valor);

}  // namespace ralvenix
