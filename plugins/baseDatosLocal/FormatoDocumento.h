#pragma once
// The stored text of a document: JSON, with the values JSON cannot hold written as a map
// with one tagged key, so that every value reads back as it was stored:
//   NaN, Infinity, -Infinity  {"$decimal": "NaN"}
//   a date-time               {"$fechaHora": <microseconds since 1970, UTC>}
//   a cloud timestamp         {"$marcaTiempo": [<seconds>, <nanoseconds>]}
//   a map that looks like one of these (one key starting with "$")  {"$mapa": {...}}
// Date-times are stored as their instant and read back in UTC. A list of two or more maps
// with the same keys in the same order (a record's embedded rows) is stored as a table,
// its keys once and then every row's values, which reads several times faster:
//   {"$tabla": [["idComponente", "valor"], [1, 0.5, 2, 0.25]]}

#include <string>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix::plugins {

// The document without its local id "id". A pending server timestamp cannot be stored
// (ErrorBaseDatos).
std::string escribirDocumento(const Mapa& documento);

// Raises ErrorBaseDatos when the text is not a stored document.
Mapa leerDocumento(std::string_view texto);

// For readers that take a stored document apart themselves: a value as JSON gives it,
// turned into what it stands for (every tagged map inside it read), ...
void leerEtiquetas(Valor& v);
// ... and the value a tagged map {"<etiqueta>": dato} stands for (ErrorBaseDatos when it
// is no valid one).
Valor valorEtiquetado(std::string_view etiqueta, Valor& dato);

}  // namespace ralvenix::plugins
