#pragma once
// The stored text of a document: JSON, with the values JSON cannot hold written as a map
// with one tagged key, so that every value reads back as it was stored:
//   NaN, Infinity, -Infinity  {"$decimal": "NaN"}
//   a date-time               {"$fechaHora": <microseconds since 1970, UTC>}
//   a cloud timestamp         {"$marcaTiempo": [<seconds>, <nanoseconds>]}
//   a map that looks like one of these (one key starting with "$")  {"$mapa": {...}}
// Date-times are stored as their instant and read back in UTC.

#include <string>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix::plugins {

// The document without its local id "id". A pending server timestamp cannot be stored
// (ErrorBaseDatos).
std::string escribirDocumento(const Mapa& documento);

// Raises ErrorBaseDatos when the text is not a stored document.
Mapa leerDocumento(std::string_view texto);

}  // namespace ralvenix::plugins
