#pragma once
// Field paths as the hosted service reads them: a key that is not a plain identifier
// (letters, digits and '_', not starting with a digit) goes between backticks, with
// backticks and backslashes escaped: correo-electronico → `correo-electronico`.

#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::plugins::alojado {

// One key as a path segment.
std::string segmentoCampo(std::string_view clave);
// Keys in order, joined with dots.
std::string rutaCampo(const std::vector<std::string>& claves);
// Our dotted path ("detalle.a", as Filtro and actualizar take it) in the service's form.
// "__name__" stays as it is.
std::string rutaCampoDeClaves(std::string_view rutaConPuntos);

}  // namespace ralvenix::plugins::alojado
