#include "calculoDieta/AlimentoCompuesto.h"

#include <algorithm>
#include <unordered_set>

#include "ModelosFirebase/CatalogoNutrientes.h"

namespace ralvenix {

double kgContados(const AlimentoCompuesto& entrada) {
    const double kg = entrada.ingrediente ? entrada.ingrediente->kgBH : 0.0;
    return entrada.fraccionContada == 1 ? kg : kg * entrada.fraccionContada;
}

double obtenerValorNutriente(const ModeloAlimentoBase& alimento, std::int64_t idComponente) {
    for (const auto& v : alimento.componentesNutricionales)
        if (v.idComponente == idComponente) return v.valor;
    return 0.0;
}

void normalizarAlimentosCompuestos(ListaAlimentosCompuestos& alimentos) {
    for (auto& entrada : alimentos) {
        auto& valores = entrada->alimento.componentesNutricionales;
        std::unordered_set<std::int64_t> presentes;
        for (const auto& v : valores) presentes.insert(v.idComponente);
        for (const auto& fila : CatalogoComponentesNutricionales::lista())
            if (!presentes.contains(fila.id)) valores.push_back(ValorComponenteNutricional{fila.id, 0.0});
        // Stable, so that of two entries with one id the first stays first.
        std::stable_sort(valores.begin(), valores.end(),
                         [](const auto& a, const auto& b) { return a.idComponente < b.idComponente; });
    }
}

}  // namespace ralvenix
