#pragma once
// Helpers of the map tests: golden fixtures and changing one value deep in a map.

#include <optional>
#include <string>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix::pruebas {

// The text of a fixture below tests/fixtures/.
std::string textoFixture(std::string_view ruta);

// The map of a JSON fixture.
Mapa mapaFixture(std::string_view ruta);

// Sets the value at a path such as "Alimentos[2].MS" or "corrales[0].min", or removes
// that key when `valor` is none. The path must exist up to its last key.
void cambiar(Mapa& mapa, std::string_view ruta, std::optional<Valor> valor);

}  // namespace ralvenix::pruebas
