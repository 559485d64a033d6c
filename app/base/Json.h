#pragma once
// JSON text in and out of `Valor`, keeping key order and the integer/decimal
// distinction: 5 reads as an integer and 5.0 as a decimal, and each writes back as read.

#include <string>
#include <string_view>

#include "base/FormasTexto.h"
#include "base/LimitesJson.h"
#include "base/Valor.h"

namespace ralvenix {

// Reads one JSON value; anything else (trailing text, bad syntax, nesting deeper than
// 512 levels, a text past `limites`) raises ErrorFormato naming the position.
Valor leerJson(std::string_view texto, const LimitesJson& limites = {});

// Writes JSON. Values JSON cannot hold are written so that the text stays valid:
// NaN and infinities as null, timestamps and date-times as ISO date text, a pending
// server timestamp as null. `sangria` > 0 indents nested values by that many blanks.
std::string escribirJson(const Valor& valor, int sangria = 0);

}  // namespace ralvenix
