#pragma once
// What the backend refuses to store because no reader could take it back: values nested
// deeper than the hosted service allows, and instants outside the years 1 to 9999.

#include <cstdint>

#include "base/Valor.h"

namespace ralvenix::plugins::embebido {

// Fields of the document are at depth 1; each map or list puts its members one deeper.
inline constexpr int kProfundidadMaxima = 20;
// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z, in seconds since 1970.
inline constexpr std::int64_t kSegundosMinimos = -62'135'596'800;
inline constexpr std::int64_t kSegundosMaximos = 253'402'300'799;

// Raises invalid-argument, naming the first field that breaks a limit.
void exigirDocumentoAdmisible(const Mapa& datos);

}  // namespace ralvenix::plugins::embebido
