#pragma once
// The embedded backend's storage form of a document's fields: compact bytes that keep
// every kind of value (integers and decimals apart, instants to the nanosecond, key order).

#include <string>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix::plugins::embebido {

std::string codificar(const Mapa& datos);

// Raises ErrorNube("internal") on bytes that are not a stored document.
Mapa decodificar(std::string_view bytes);

}  // namespace ralvenix::plugins::embebido
