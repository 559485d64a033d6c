#pragma once
// The starter shared catalogue kept in the repository (data/catalogo/*.json): common feeds
// and requirement sets from published tables, a starting point that administrators edit.
// A catalogue file is {"coleccion": "databaseAlimentos" | "databaseRequerimientos",
// "fuentes": [...], "aviso": "...", "documentos": [the catalogue's own maps]}. Its maps are
// read by the records' own readers and written back by their writers, so what reaches a
// backend is exactly what the administrator's editors would have written.

#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"

namespace ralvenix {

// One shared catalogue document: "databaseAlimentos/{uid}" and its map, dates as timestamps.
struct DocumentoCatalogo {
    std::string ruta;
    Mapa datos;
};

// Reads one catalogue file's text. Refuses the whole file (ErrorFormato naming the entry by
// its position and uid) when the text is no catalogue, a collection is unknown, or an entry
// is refused by its reader, has no usable uid or repeats one.
std::vector<DocumentoCatalogo> leerArchivoCatalogo(std::string_view texto);

// The two starter files as built into the program.
std::string_view textoCatalogoInicialAlimentos();
std::string_view textoCatalogoInicialRequerimientos();

// Both starter files read, feeds first. Raises as leerArchivoCatalogo; the build's tests
// read them, so a damaged file never reaches a user.
std::vector<DocumentoCatalogo> documentosCatalogoInicial();

}  // namespace ralvenix
