#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ReglasEditarReq.h"

#include "ModelosFirebase/TextoUnicode.h"

namespace ralvenix::editorDieta {

std::vector<const ComponenteNutricional*> nutrientesDeBusqueda(std::string_view busqueda) {
    const std::string clave = minusculasUnicode(busqueda);
    std::vector<const ComponenteNutricional*> filas;
    for (const ComponenteNutricional& c : CatalogoComponentesNutricionales::lista())
        if (clave.empty() || minusculasUnicode(c.nombre).find(clave) != std::string::npos ||
            minusculasUnicode(c.abreviatura).find(clave) != std::string::npos)
            filas.push_back(&c);
    return filas;
}

bool nombreRequerimientoValido(std::string_view nombre) { return !recortarBlancosUnicode(nombre).empty(); }

ModeloRequerimiento copiaDeTrabajo(const ModeloRequerimiento& requerimiento) { return requerimiento.copia(); }

bool moverRestriccion(std::vector<RestriccionNutricional>& lista, std::size_t indice, int paso) {
    if (indice >= lista.size() || (paso < 0 && indice == 0) || (paso > 0 && indice + 1 >= lista.size())) return false;
    const std::size_t destino = paso < 0 ? indice - 1 : indice + 1;
    RestriccionNutricional r = std::move(lista[indice]);
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(indice));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(destino), std::move(r));
    return true;
}

bool tieneRestriccion(const ModeloRequerimiento& requerimiento, std::int64_t idNutriente) {
    return requerimiento.restriccionDe(idNutriente) != nullptr;
}

}  // namespace ralvenix::editorDieta
