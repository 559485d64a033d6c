#pragma once
// What tells one paged shared catalogue from another, as data: its collection, the field it
// is ordered and searched by, and how a search text becomes a bound on that field. The page
// query itself (ConsultaPagina) is the same for every catalogue.

#include <optional>
#include <string>

#include "documentosNube/BaseDatosNube.h"

namespace ralvenix {

struct ColeccionPaginada {
    const char* coleccion;
    const char* campoOrden;
    // The prefix that the order field must begin with for a search text; none lists all.
    std::optional<std::string> (*prefijoDeBusqueda)(const std::string& busqueda);
};

// Entries not marked deleted, in the order field's order, at most `limite`; with a prefix,
// only those whose order field begins with it; with a cursor, those after that document.
plugins::ConsultaNube consultaPagina(const plugins::BaseDatosNube& db, const ColeccionPaginada& coleccion,
                                     const std::optional<std::string>& busqueda,
                                     const std::optional<plugins::InstantaneaDocumento>& cursor, std::size_t limite);

}  // namespace ralvenix
