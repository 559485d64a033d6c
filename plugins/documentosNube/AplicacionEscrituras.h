#pragma once
// What a write makes of a document: the same rules for every backend that applies
// writes itself (whole set, merge, update of field paths, create, delete).

#include <optional>

#include "base/Valor.h"
#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::plugins {

// The document's fields after `escritura`, given its fields before (null: absent);
// nullopt when the write deletes it. Pending server timestamps become `ahora`.
// Raises not-found (update of a missing document), already-exists (create over an
// existing one) and invalid-argument (an empty key or field path).
std::optional<Mapa> aplicarEscritura(const Mapa* antes, const Escritura& escritura, const MarcaTiempo& ahora);

}  // namespace ralvenix::plugins
