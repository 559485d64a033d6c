#pragma once
// The words the screens give each mirrored kind of record and the keys of its documents:
// one table per kind, so that what the user is told about a record names it, its fields,
// its rows and their fields as the screens do, never by a stored key or an id.

#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::espejo {

// How the value of a key is told.
enum class ValorDeCampo {
    texto,     // as the screens show it
    decimal,   // a decimal figure, as the farm screens write it: its shortest digits, a fractional part (250.0)
    fecha,     // a date: the long date the screens write
    nombrado,  // a list of values or an id: the field is named, its value not printed
    derivado,  // follows another field (a search key): told by that field alone
};

// How a row of a list of rows is named.
enum class FilaNombradaPor {
    alimento,   // its identity is a feed's uid: the feed's name
    nutriente,  // a catalogue id: the nutrient's name
    nombre,     // its own name (a pen)
};

struct CampoEtiquetado {
    std::string_view clave;
    std::string etiqueta;  // empty: a row's only value, told by the row's name alone
    ValorDeCampo valor = ValorDeCampo::texto;
    std::string_view unidad = {};  // written after the value, as the screens do ("kg")
};

struct ListaDeFilas {
    std::string_view clave;
    std::string etiqueta;  // written before the row's name
    FilaNombradaPor nombradaPor;
};

struct TablaDeRegistro {
    std::string_view tipo;     // the cloud kind ("dietas", "mediciones_rumia", …)
    std::string_view nombre;   // with its article: "la dieta"
    bool porNombre = false;    // named by its own name; otherwise by its date
    std::vector<CampoEtiquetado> campos;  // the document's keys and its rows' keys
    std::vector<ListaDeFilas> listas;
};

// The kind's table; null for a kind that is not mirrored.
const TablaDeRegistro* tablaDeRegistro(std::string_view tipo);
// Every mirrored kind's table.
const std::vector<TablaDeRegistro>& tablasDeRegistros();

// A key of the kind's documents (or of their rows), null when the table does not name it.
const CampoEtiquetado* campoDe(const TablaDeRegistro& tabla, std::string_view clave);
const ListaDeFilas* listaDe(const TablaDeRegistro& tabla, std::string_view clave);

}  // namespace ralvenix::espejo
