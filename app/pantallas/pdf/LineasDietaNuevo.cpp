#include "pantallas/pdf/LineasDietaNuevo.h"

namespace ralvenix::reporte {

std::vector<LineaReporte> lineasDietaNuevo(const ProviderDietaNuevo& estado, bool refrescarConcentrados) {
    std::vector<LineaReporte> lineas;
    for (const auto& faltante : estado.lineasFaltantes()) lineas.push_back(lineaEliminada(faltante->kgBH));
    for (const auto& entrada : estado.alimentos()) {
        AlimentoCompuesto copia = *entrada;
        copia.ingrediente = std::make_shared<IngredienteDieta>(*entrada->ingrediente);
        if (refrescarConcentrados && copia.esConcentrado) ProviderDietaNuevo::actualizarResumenConcentrado(copia);
        lineas.push_back(LineaReporte{copia.alimento.nombre, copia.ingrediente->kgBH, copia.ingrediente->costoKg,
                                      ProviderDietaNuevo::obtenerValorNutriente(copia.alimento, 1)});
    }
    return lineas;
}

}  // namespace ralvenix::reporte
