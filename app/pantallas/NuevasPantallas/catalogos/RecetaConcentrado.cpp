#include "pantallas/NuevasPantallas/catalogos/RecetaConcentrado.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/AlimentoCompuesto.h"
#include "calculoDieta/ResumenConcentrado.h"

namespace ralvenix::catalogos {
namespace {

double kilosDe(const KilosPorAlimento& kilos, const std::string& uid) {
    auto it = kilos.find(uid);
    return it == kilos.end() ? 0.0 : it->second;
}

bool cantidadesValidas(const ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos) {
    return std::all_of(concentrado.ingredientesConcentrado.begin(), concentrado.ingredientesConcentrado.end(),
                       [&](const IngredienteConcentrado& l) {
                           return !rechazoNumero(kilosDe(kilos, l.uidAlimento), reglas::kCantidad);
                       });
}

}  // namespace

const ModeloAlimentoBase* guardadoDe(const AlimentosReceta& receta, std::string_view uid) {
    auto it = std::find_if(receta.guardados.begin(), receta.guardados.end(),
                           [&](const ModeloAlimentoBase& a) { return a.uid == uid; });
    return it == receta.guardados.end() ? nullptr : &*it;
}

void completarConDisponibles(AlimentosReceta& receta, const ModeloAlimentoBase& concentrado,
                             const std::vector<ModeloAlimentoBase>& disponibles) {
    if (!receta.leidos) return;
    for (const IngredienteConcentrado& l : concentrado.ingredientesConcentrado) {
        if (guardadoDe(receta, l.uidAlimento)) continue;
        auto it = std::find_if(disponibles.begin(), disponibles.end(),
                               [&](const ModeloAlimentoBase& a) { return a.uid == l.uidAlimento; });
        if (it != disponibles.end()) receta.guardados.push_back(*it);
    }
}

std::optional<MotivoFaltante> motivoLinea(const AlimentosReceta& receta, std::string_view uid) {
    if (!receta.leidos) return std::nullopt;
    const ModeloAlimentoBase* guardado = guardadoDe(receta, uid);
    return motivoFaltante({guardado, !guardado && receta.enCatalogoCompartido.contains(uid)});
}

ModeloAlimentoBase sinEliminados(const ModeloAlimentoBase& concentrado, const AlimentosReceta& receta) {
    ModeloAlimentoBase r = concentrado;
    std::erase_if(r.ingredientesConcentrado, [&](const IngredienteConcentrado& l) {
        return motivoLinea(receta, l.uidAlimento) == MotivoFaltante::eliminado;
    });
    return r;
}

bool recetaCompleta(const ModeloAlimentoBase& concentrado, const AlimentosReceta& receta) {
    if (!receta.leidos) return false;
    return std::none_of(concentrado.ingredientesConcentrado.begin(), concentrado.ingredientesConcentrado.end(),
                        [&](const IngredienteConcentrado& l) { return motivoLinea(receta, l.uidAlimento).has_value(); });
}

double leerKilos(std::string_view texto) {
    const NumeroTecleado n = leerNumeroTecleado(texto, reglas::kCantidad, true);
    if (n.vacio) return 0;
    return n.valor ? *n.valor : std::nan("");
}

KilosPorAlimento kilosIniciales(const ModeloAlimentoBase& concentrado) {
    KilosPorAlimento kilos;
    for (const IngredienteConcentrado& l : concentrado.ingredientesConcentrado) kilos[l.uidAlimento] = l.porcentajeBH;
    return kilos;
}

double totalKg(const ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos) {
    double total = 0;
    for (const IngredienteConcentrado& l : concentrado.ingredientesConcentrado) {
        const double kg = kilosDe(kilos, l.uidAlimento);
        if (std::isfinite(kg)) total += kg;
    }
    return total;
}

std::optional<std::string> motivoSinGuardar(std::string_view nombre, const ModeloAlimentoBase& concentrado,
                                            const KilosPorAlimento& kilos) {
    if (!cantidadesValidas(concentrado, kilos)) return std::string(kCantidadInvalida);
    const bool nombreVacio = nombre.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (nombreVacio || concentrado.ingredientesConcentrado.empty() || !(totalKg(concentrado, kilos) > 0))
        return std::string(kRecetaIncompleta);
    return std::nullopt;
}

void aplicarPorcentajes(ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos) {
    const double total = totalKg(concentrado, kilos);
    for (IngredienteConcentrado& l : concentrado.ingredientesConcentrado)
        l.porcentajeBH = kilosDe(kilos, l.uidAlimento) / total * 100.0;
}

void recalcularAporte(ModeloAlimentoBase& concentrado, const std::vector<ModeloAlimentoBase>& disponibles) {
    AlimentoCompuesto entrada;
    entrada.esConcentrado = true;
    entrada.alimento = concentrado;
    entrada.ingrediente = std::make_shared<IngredienteDieta>();
    for (const IngredienteConcentrado& l : concentrado.ingredientesConcentrado) {
        auto it = std::find_if(disponibles.begin(), disponibles.end(),
                               [&](const ModeloAlimentoBase& a) { return a.uid == l.uidAlimento; });
        if (it != disponibles.end()) entrada.ingredientesConcentrado.push_back(*it);
    }
    actualizarResumenConcentrado(entrada);
    concentrado.componentesNutricionales = std::move(entrada.alimento.componentesNutricionales);
}

std::optional<ModeloAlimentoBase> aporteEstimado(const ModeloAlimentoBase& concentrado, const KilosPorAlimento& kilos,
                                                 const AlimentosReceta& receta) {
    ModeloAlimentoBase copia = sinEliminados(concentrado, receta);
    if (!recetaCompleta(copia, receta) || !cantidadesValidas(copia, kilos) || !(totalKg(copia, kilos) > 0))
        return std::nullopt;
    aplicarPorcentajes(copia, kilos);
    recalcularAporte(copia, receta.guardados);
    return copia;
}

std::vector<TeselaAporte> teselasAporte(const ModeloAlimentoBase& concentrado) {
    std::vector<TeselaAporte> teselas;
    for (const ComponenteNutricional& c : CatalogoComponentesNutricionales::lista()) {
        const double v = obtenerValorNutriente(concentrado, c.id);
        if (v != 0 || c.id == 1) teselas.push_back({c.id, c.abreviatura, v});
    }
    return teselas;
}

std::vector<const ModeloAlimentoBase*> ingredientesOfrecidos(const ModeloAlimentoBase& concentrado,
                                                             const std::vector<ModeloAlimentoBase>& disponibles) {
    std::vector<const ModeloAlimentoBase*> ofrecidos;
    for (const ModeloAlimentoBase& a : disponibles) {
        if (a.esConcentrado() || a.uid == concentrado.uid) continue;
        const bool yaEsta = std::any_of(concentrado.ingredientesConcentrado.begin(),
                                        concentrado.ingredientesConcentrado.end(),
                                        [&](const IngredienteConcentrado& l) { return l.uidAlimento == a.uid; });
        if (!yaEsta) ofrecidos.push_back(&a);
    }
    return ofrecidos;
}

}  // namespace ralvenix::catalogos
