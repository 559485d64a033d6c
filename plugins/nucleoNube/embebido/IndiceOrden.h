#pragma once
// The fields by which the embedded backend answers ordered queries from an index: every
// document keeps the order key (ClaveOrden) of each of these fields in a column of its own,
// indexed by collection and key, so that a query ordered by one of them reads only the
// documents between the bounds its filters and cursors set on that field, and stops at its
// limit. Queries ordered by any other field read the whole collection.
//
// Adding a field here is all it takes: files opened later compute its keys once.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "documentosNube/Consulta.h"

namespace ralvenix::plugins::embebido {

struct CampoIndexado {
    const char* campo;    // the field path
    const char* columna;  // its key's column in `documentos` (null when the field is absent)
    const char* indice;   // the index by (coleccion, columna)
};

std::span<const CampoIndexado> camposIndexados();
const CampoIndexado* campoIndexado(const std::string& campo);  // null when not indexed

// The key of the document's value of the field; none without one.
std::optional<std::string> claveDeCampo(const Mapa& datos, const CampoIndexado& campo);

// Keys from `desde` (included) to `hasta` (excluded) hold every document that a query
// ordered first by `orden.front()` may return, by its range and equality filters on that
// field and its cursors. Keys may tie where values differ, so the bounds are loose by ties
// only: the exact evaluation still decides each document read.
struct RangoClaves {
    std::string desde;
    std::string hasta;
};
RangoClaves rangoDeClaves(const Consulta& consulta, const std::vector<Orden>& orden);

}  // namespace ralvenix::plugins::embebido
