#include "pantallas/NuevasPantallas/catalogos/SeccionesRequerimientos.h"

#include <string>

#include "ModelosFirebase/TextoUnicode.h"

namespace ralvenix::catalogos {

bool requerimientoPasa(const ModeloRequerimiento& r, std::string_view busqueda) {
    if (busqueda.empty()) return true;
    const std::string q = minusculasUnicode(busqueda);
    return minusculasUnicode(r.nombre).find(q) != std::string::npos ||
           minusculasUnicode(r.descripcion).find(q) != std::string::npos;
}

std::array<std::vector<std::size_t>, 3> agruparRequerimientos(const std::vector<ModeloRequerimiento>& lista,
                                                               std::string_view busqueda) {
    std::array<std::vector<std::size_t>, 3> secciones;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!requerimientoPasa(lista[i], busqueda)) continue;
        for (std::size_t s = 0; s < kSeccionesRequerimientos.size(); ++s)
            if (kSeccionesRequerimientos[s].tipo == lista[i].tipoGanado) secciones[s].push_back(i);
    }
    return secciones;
}

}  // namespace ralvenix::catalogos
