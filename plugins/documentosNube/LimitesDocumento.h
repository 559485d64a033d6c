#pragma once
// What the hosted document service refuses, checked the same way by every backend so that
// a caller's mistake shows up in local tests too: a list directly inside a list, and a
// document larger than 1 MiB as the service counts it.

#include <cstddef>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix::plugins {

inline constexpr std::size_t kTamanoMaximoDocumento = 1'048'576;

// The service's size of a stored document: its name (each path segment's bytes + 1, plus
// 16), each field name's bytes + 1, each value (texts: bytes + 1; null and booleans: 1;
// numbers and instants: 8; lists and maps: their members), plus 32.
std::size_t tamanoDocumento(std::string_view ruta, const Mapa& datos);

// Raises invalid-argument, naming the field, on a list directly inside a list or a
// document past kTamanoMaximoDocumento.
void exigirDocumentoGuardable(std::string_view ruta, const Mapa& datos);

}  // namespace ralvenix::plugins
