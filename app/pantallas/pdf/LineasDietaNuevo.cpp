#include "pantallas/pdf/LineasDietaNuevo.h"

namespace ralvenix::reporte {

std::vector<LineaFaltanteReporte> lineasFaltantesDe(const ProviderDietaNuevo& estado) {
    std::vector<LineaFaltanteReporte> r;
    for (const auto* lista : {&estado.lineasFaltantes(), &estado.lineasEnEspera()})
        for (const auto& linea : *lista)
            r.push_back({linea->kgBH, estado.motivoLinea(linea).value_or(MotivoFaltante::porLlegar),
                         estado.nombreLinea(linea)});
    return r;
}

std::vector<LineaReporte> lineasDietaNuevo(const ProviderDietaNuevo& estado, bool refrescarConcentrados) {
    std::vector<LineaReporte> lineas;
    for (const auto& f : lineasFaltantesDe(estado)) lineas.push_back(lineaSinAlimento(f.motivo, f.nombre, f.kgBH));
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
