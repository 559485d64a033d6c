#include "pantallas/pdf/LineasDietaNuevo.h"

#include "calculoDieta/EdicionConcentrados.h"

namespace ralvenix::reporte {

namespace {

// "Concentrado de producción (sin Maíz de la casa, alimento eliminado)".
std::string nombreEnReporte(const AlimentoCompuesto& entrada) {
    const auto faltantes = ingredientesFaltantes(entrada);
    if (faltantes.empty()) return entrada.alimento.nombre;
    std::string sin;
    for (const IngredienteConcentrado& linea : faltantes) {
        std::string nombre;
        for (const IngredienteAusente& a : entrada.ingredientesAusentes)
            if (a.uidAlimento == linea.uidAlimento) nombre = a.nombre;
        if (!sin.empty()) sin += ", ";
        sin += nombre.empty() ? std::string("un ingrediente") : nombre;
    }
    return entrada.alimento.nombre + " (sin " + sin +
           (faltantes.size() == 1 ? ", alimento eliminado)" : ", alimentos eliminados)");
}

}  // namespace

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
        // A concentrate that still holds a deleted ingredient prints what counts (the kg
        // of the others), and says which one it goes without, as the editor does.
        lineas.push_back(LineaReporte{nombreEnReporte(copia), kgContados(copia), copia.ingrediente->costoKg,
                                      ProviderDietaNuevo::obtenerValorNutriente(copia.alimento, 1)});
    }
    return lineas;
}

}  // namespace ralvenix::reporte
