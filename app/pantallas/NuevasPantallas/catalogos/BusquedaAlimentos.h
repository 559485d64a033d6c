#pragma once
// The feed catalogue's search as plain code (no toolkit): the query is the search text
// lower-cased and trimmed; a feed passes when its lower-cased name holds the query
// anywhere. Nothing else is folded, so accents and inner blanks must match as typed.
// Names are lower-cased once per load (claveBusqueda) and the keystrokes only compare.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::catalogos {

// The search key of a name or a query (ModeloAlimentoBase::normalizarNombre: trimmed and
// lower-cased); trimming the name never changes whether a trimmed query is inside it.
std::string claveBusqueda(std::string_view texto);

// The positions, in order, of the keys that hold `consulta` (already a search key); all
// of them for an empty query.
std::vector<std::size_t> filtrarPorClave(const std::vector<std::string>& claves, std::string_view consulta);

}  // namespace ralvenix::catalogos
