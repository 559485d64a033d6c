#pragma once
// A query over one collection as data: filters, order, limit and cursors. The builder
// (ConsultaNube in BaseDatosNube.h) fills it; backends evaluate it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::plugins {

enum class Operador {
    igual,           // ==  (a list field equals a whole list when the value is a list)
    distinto,        // !=
    menor,           // <
    menorIgual,      // <=
    mayor,           // >
    mayorIgual,      // >=
    contieneEnLista, // array-contains
    contieneAlguno,  // array-contains-any (value: a list)
    en,              // in (value: a list)
    noEn,            // not-in (value: a list)
};

// Field name that stands for the document id in filters, order and cursors.
inline constexpr const char* kCampoIdDocumento = "__name__";

struct Filtro {
    std::string campo;  // a field path: "a" or "a.b" for a key inside a map
    Operador operador = Operador::igual;
    Valor valor;
};

struct Orden {
    std::string campo;
    bool descendente = false;
};

// A position in the query's order: one value per order field (the document id may follow
// as the last value). `incluye` makes startAt/endAt, otherwise startAfter/endBefore.
struct Cursor {
    Lista valores;
    bool incluye = true;
};

// The value at a field path ("a.b" reads key "b" of the map under "a"), or null when a
// step is missing or not a map.
inline const Valor* valorEnRuta(const Mapa& datos, std::string_view ruta) {
    const Mapa* actual = &datos;
    while (true) {
        const auto punto = ruta.find('.');
        const Valor* v = actual->buscar(ruta.substr(0, punto));
        if (!v || punto == std::string_view::npos) return v;
        if (!v->esMapa()) return nullptr;
        actual = &v->comoMapa();
        ruta.remove_prefix(punto + 1);
    }
}

struct Consulta {
    std::string coleccion;  // collection path
    std::vector<Filtro> filtros;
    std::vector<Orden> orden;
    std::optional<std::size_t> limite;
    std::optional<Cursor> inicio;
    std::optional<Cursor> fin;
};

}  // namespace ralvenix::plugins
