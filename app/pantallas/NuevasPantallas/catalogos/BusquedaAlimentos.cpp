#include "pantallas/NuevasPantallas/catalogos/BusquedaAlimentos.h"

#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix::catalogos {

std::string claveBusqueda(std::string_view texto) { return ModeloAlimentoBase::normalizarNombre(texto); }

std::vector<std::size_t> filtrarPorClave(const std::vector<std::string>& claves, std::string_view consulta) {
    std::vector<std::size_t> pasan;
    pasan.reserve(claves.size());
    for (std::size_t i = 0; i < claves.size(); ++i)
        if (consulta.empty() || claves[i].find(consulta) != std::string::npos) pasan.push_back(i);
    return pasan;
}

}  // namespace ralvenix::catalogos
