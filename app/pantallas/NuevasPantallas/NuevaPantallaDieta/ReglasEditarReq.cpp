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

bool tieneRestriccion(const ModeloRequerimiento& requerimiento, std::int64_t idNutriente) {
    return requerimiento.restriccionDe(idNutriente) != nullptr;
}

}  // namespace ralvenix::editorDieta
