#pragma once
// Paths of the cloud database: "coleccion/doc/subcoleccion/doc…". A document path has an
// even number of segments, a collection path an odd one. Ids are case-sensitive texts
// without "/", and "." / ".." / "__…__" are reserved.

#include <string>
#include <string_view>
#include <vector>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::rutaNube {

inline std::vector<std::string> segmentos(std::string_view ruta) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    while (inicio <= ruta.size()) {
        std::size_t fin = ruta.find('/', inicio);
        if (fin == std::string_view::npos) fin = ruta.size();
        partes.emplace_back(ruta.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return partes;
}

inline bool idValido(std::string_view id) {
    if (id.empty() || id == "." || id == ".." || id.find('/') != std::string_view::npos) return false;
    if (id.size() >= 4 && id.starts_with("__") && id.ends_with("__")) return false;
    return id.size() <= 1500;
}

inline bool rutaValida(std::string_view ruta, bool deDocumento) {
    if (ruta.empty()) return false;
    const auto partes = segmentos(ruta);
    if ((partes.size() % 2 == 0) != deDocumento) return false;
    for (const auto& p : partes)
        if (!idValido(p)) return false;
    return true;
}

// Raises invalid-argument unless `ruta` names a document (or a collection).
inline void exigirRuta(std::string_view ruta, bool deDocumento) {
    if (!rutaValida(ruta, deDocumento))
        throw ErrorNube(codigoNube::kArgumentoInvalido,
                        std::string(deDocumento ? "ruta de documento no válida: \"" : "ruta de colección no válida: \"") +
                            std::string(ruta) + "\"");
}

inline std::string ultimoSegmento(std::string_view ruta) {
    const auto barra = ruta.rfind('/');
    return std::string(barra == std::string_view::npos ? ruta : ruta.substr(barra + 1));
}

// The path without its last segment ("" for a top-level collection).
inline std::string padre(std::string_view ruta) {
    const auto barra = ruta.rfind('/');
    return barra == std::string_view::npos ? std::string() : std::string(ruta.substr(0, barra));
}

}  // namespace ralvenix::plugins::rutaNube
