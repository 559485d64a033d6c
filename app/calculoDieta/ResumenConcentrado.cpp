#include "calculoDieta/ResumenConcentrado.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"

namespace ralvenix {

namespace {

struct Parte {
    const ModeloAlimentoBase* alimento;
    double proporcionBH;  // share of the counted recipe, 0 to 1
    double kgMS;          // kg of its dry matter per kg of the mix as fed
};

// The ingredient values that weigh a nutrient's mean besides the dry matter: an amino
// acid is a share of the protein, a fatty acid a share of the fat, dNDF a share of NDF.
std::span<const std::int64_t> basesDelPeso(std::int64_t id) {
    static constexpr std::int64_t fdn[] = {214}, pc[] = {202}, pcLys[] = {202, 204}, pcMet[] = {202, 203},
                                  pcHis[] = {202, 210}, ee[] = {216};
    switch (id) {
        case 109:
            return fdn;
        case 203:
        case 204:
        case 210:
            return pc;
        case 208:
            return pcLys;
        case 209:
            return pcMet;
        case 211:
            return pcHis;
        default:
            if (id >= 220 && id <= 229) return ee;
            return {};
    }
}

}  // namespace

bool actualizarResumenConcentrado(AlimentoCompuesto& entrada) {
    ModeloAlimentoBase& concentrado = entrada.alimento;

    std::unordered_map<std::string_view, const ModeloAlimentoBase*> cargados;
    for (const auto& a : entrada.ingredientesConcentrado) cargados[a.uid] = &a;
    std::unordered_set<std::string_view> eliminados;
    for (const auto& a : entrada.ingredientesAusentes)
        if (a.motivo == MotivoFaltante::eliminado) eliminados.insert(a.uidAlimento);

    std::vector<Parte> partes;
    std::vector<const IngredienteConcentrado*> lineasContadas;
    double todas = 0;       // every share above 0
    double sinEliminar = 0;  // the shares of feeds not deleted: loaded, or not here yet
    double S = 0;            // the shares counted: their feeds loaded
    bool algunoPorLlegar = false;
    for (const auto& linea : concentrado.ingredientesConcentrado) {
        if (!(linea.porcentajeBH > 0)) continue;
        todas += linea.porcentajeBH;
        auto it = cargados.find(linea.uidAlimento);
        if (it == cargados.end()) {
            if (eliminados.contains(linea.uidAlimento)) continue;
            algunoPorLlegar = true;
            sinEliminar += linea.porcentajeBH;
            continue;
        }
        lineasContadas.push_back(&linea);
        partes.push_back(Parte{it->second, 0, 0});
        sinEliminar += linea.porcentajeBH;
        S += linea.porcentajeBH;
    }
    // What is deleted leaves the line's kg: the rest counts at its own kg, never raised to
    // the whole.
    entrada.fraccionContada = todas > 0 ? sinEliminar / todas : 1.0;
    if (algunoPorLlegar) return false;
    double K = 0;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        partes[i].proporcionBH = lineasContadas[i]->porcentajeBH / S;
        partes[i].kgMS = obtenerValorNutriente(*partes[i].alimento, 1) * partes[i].proporcionBH / 100;
        K += partes[i].kgMS;
    }

    std::vector<ValorComponenteNutricional> valores;
    const auto& filas = CatalogoComponentesNutricionales::lista();
    valores.reserve(filas.size());
    for (const auto& fila : filas) {
        double valor = 0;
        if (fila.id == 1) {
            valor = K * 100;
        } else {
            double suma = 0;
            double pesos = 0;
            for (const auto& p : partes) {
                double w = p.kgMS;
                for (std::int64_t base : basesDelPeso(fila.id)) w *= obtenerValorNutriente(*p.alimento, base);
                suma += w * obtenerValorNutriente(*p.alimento, fila.id);
                pesos += w;
            }
            valor = pesos > 0 ? suma / pesos : 0.0;
        }
        valores.push_back(ValorComponenteNutricional{fila.id, valor});
    }
    concentrado.componentesNutricionales = std::move(valores);

    if (!entrada.ingrediente) return true;
    if (concentrado.usarPrecioManualConcentrado) {
        entrada.ingrediente->costoKg = concentrado.precioManualConcentrado;
    } else if (S > 0) {
        double precio = 0;
        for (const auto* linea : lineasContadas) precio += linea->costoKg * linea->porcentajeBH / S;
        entrada.ingrediente->costoKg = precio;
    }
    return true;
}

std::optional<std::vector<ValorComponenteNutricional>> valoresDeReceta(
    std::vector<IngredienteConcentrado> receta, const std::vector<ModeloAlimentoBase>& guardados) {
    AlimentoCompuesto entrada;
    entrada.esConcentrado = true;
    entrada.alimento.convertirEnConcentrado();
    for (const IngredienteConcentrado& linea : receta) {
        const auto guardado = std::find_if(guardados.begin(), guardados.end(),
                                           [&](const ModeloAlimentoBase& a) { return a.uid == linea.uidAlimento; });
        if (guardado == guardados.end()) continue;
        if (guardado->eliminado)
            entrada.ingredientesAusentes.push_back({linea.uidAlimento, MotivoFaltante::eliminado, guardado->nombre});
        else
            entrada.ingredientesConcentrado.push_back(*guardado);
    }
    entrada.alimento.ingredientesConcentrado = std::move(receta);
    if (!actualizarResumenConcentrado(entrada)) return std::nullopt;
    return std::move(entrada.alimento.componentesNutricionales);
}

}  // namespace ralvenix
