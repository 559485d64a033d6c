#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FiltroListaAlimentos.h"

#include <algorithm>

#include "ModelosFirebase/TextoUnicode.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/OrdenUtf16.h"
#include "pantallas/NuevasPantallas/catalogos/BusquedaAlimentos.h"

namespace ralvenix::editorDieta {

void ordenarPorNombreUtf16(std::vector<ModeloAlimentoBase>& alimentos) {
    // Each name's key is made once, not once per comparison.
    std::vector<std::pair<std::u16string, std::size_t>> claves;
    claves.reserve(alimentos.size());
    for (std::size_t i = 0; i < alimentos.size(); ++i) claves.emplace_back(claveUtf16(alimentos[i].nombre), i);
    std::stable_sort(claves.begin(), claves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ModeloAlimentoBase> ordenados;
    ordenados.reserve(alimentos.size());
    for (const auto& [clave, i] : claves) ordenados.push_back(std::move(alimentos[i]));
    alimentos = std::move(ordenados);
}

std::string claveFiltroLista(std::string_view texto) { return minusculasUnicode(texto); }

std::vector<std::size_t> filtrarListaAlimentos(const std::vector<std::string>& claves, std::string_view texto) {
    return catalogos::filtrarPorClave(claves, claveFiltroLista(texto));
}

}  // namespace ralvenix::editorDieta
