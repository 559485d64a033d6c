#include "calculoDieta/QuitaDeEliminados.h"

#include <algorithm>

namespace ralvenix {

namespace {

// Below this share of the line nothing is kept, as when the last ingredient leaves it.
constexpr double kNadaQueda = 0.000001;

}  // namespace

std::optional<RecetaSinEliminados> recetaSinEliminados(const ModeloAlimentoBase& concentrado,
                                                       const std::function<bool(std::string_view)>& eliminado) {
    RecetaSinEliminados r;
    double todas = 0;
    double quedan = 0;
    for (const IngredienteConcentrado& linea : concentrado.ingredientesConcentrado) {
        const bool quitar = eliminado(linea.uidAlimento);
        if (quitar) r.quitados.push_back(linea.uidAlimento);
        if (!(linea.porcentajeBH > 0)) continue;
        todas += linea.porcentajeBH;
        if (!quitar) quedan += linea.porcentajeBH;
    }
    if (r.quitados.empty()) return std::nullopt;
    r.fraccion = todas > 0 ? quedan / todas : 1.0;
    for (const IngredienteConcentrado& linea : concentrado.ingredientesConcentrado) {
        if (eliminado(linea.uidAlimento)) continue;
        IngredienteConcentrado queda = linea;
        if (quedan > 0) queda.porcentajeBH = linea.porcentajeBH * todas / quedan;
        r.receta.push_back(std::move(queda));
    }
    r.nadaQueda = r.receta.empty() || !(r.fraccion > kNadaQueda);
    if (r.nadaQueda) r.receta = concentrado.ingredientesConcentrado;
    return r;
}

bool encogerLineasDe(ModeloDieta& dieta, std::string_view uidConcentrado, const RecetaSinEliminados& sin) {
    const auto delConcentrado = [&](const auto& linea) { return linea->uidAlimento == uidConcentrado; };
    if (std::none_of(dieta.ingredientes.begin(), dieta.ingredientes.end(), delConcentrado)) return false;
    if (sin.nadaQueda) {
        auto lineas = dieta.ingredientes;
        std::erase_if(lineas, delConcentrado);
        dieta.ingredientes = std::move(lineas);
        return true;
    }
    // The line's dry matter is what counted, and still counts.
    for (const auto& linea : dieta.ingredientes)
        if (delConcentrado(linea)) linea->kgBH *= sin.fraccion;
    return true;
}

}  // namespace ralvenix
