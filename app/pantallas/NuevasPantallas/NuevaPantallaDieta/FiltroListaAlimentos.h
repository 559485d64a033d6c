#pragma once
// The list picker's rules as plain code: the feeds in name order (UTF-16 code units), and
// the filter that keeps, in that order, the feeds whose lower-cased name holds the
// lower-cased text. The text is not trimmed: a leading blank is part of what is searched.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix::editorDieta {

// Sorted by `nombre`, compared by UTF-16 code units; equal names keep their order.
void ordenarPorNombreUtf16(std::vector<ModeloAlimentoBase>& alimentos);

// The key each loaded name is searched by, and the key of the typed text.
std::string claveFiltroLista(std::string_view texto);

// The positions of the keys that hold the text's key, in order; all for an empty text.
std::vector<std::size_t> filtrarListaAlimentos(const std::vector<std::string>& claves, std::string_view texto);

}  // namespace ralvenix::editorDieta
