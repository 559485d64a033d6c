#pragma once
// A pen of a pen-based record named by what another version of the record keeps: its name
// and its place among the pens of that name (two pens may share a name). A dialog over one
// pen takes it before it opens and finds the pen again by it when it closes, since another
// machine's version taken meanwhile may have reordered, renamed or removed pens.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ralvenix {

struct IdentidadCorral {
    std::string nombre;
    std::size_t ocurrencia = 0;  // among the pens of that name, from 0
    bool operator==(const IdentidadCorral&) const = default;
};

// `Fila` has `std::optional<std::string> nombre` (none reads as the empty name).
template <class Fila>
IdentidadCorral identidadCorral(const std::vector<Fila>& corrales, std::size_t indice) {
    IdentidadCorral id{corrales.at(indice).nombre.value_or(""), 0};
    for (std::size_t i = 0; i < indice; ++i)
        if (corrales[i].nombre.value_or("") == id.nombre) ++id.ocurrencia;
    return id;
}

// The pen's index now, or none when no pen has that name at that place.
template <class Fila>
std::optional<std::size_t> ubicarCorral(const std::vector<Fila>& corrales, const IdentidadCorral& id) {
    std::size_t vistos = 0;
    for (std::size_t i = 0; i < corrales.size(); ++i) {
        if (corrales[i].nombre.value_or("") != id.nombre) continue;
        if (vistos++ == id.ocurrencia) return i;
    }
    return std::nullopt;
}

}  // namespace ralvenix
