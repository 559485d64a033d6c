#include "modelos/CalculoClasico/AjusteClasico.h"

#include <cmath>

#include "ModelosFirebase/ReglasNumero.h"
#include "base/ErrorEstadoDieta.h"

namespace ralvenix {
namespace {

// The target is a ration's total, in kg as fed or of dry matter: the ceiling of a total.
constexpr ReglaNumero kObjetivo{"El objetivo del ajuste", reglas::kCantidad.maximo, reglas::kCantidad.unidad};

void comprobarObjetivo(double objetivo) {
    if (!std::isfinite(objetivo) || objetivo < 0)
        throw ErrorEstadoDieta("Por favor ingresa un número válido para el ajuste.");
    if (auto rechazo = rechazoNumero(objetivo, kObjetivo)) throw ErrorEstadoDieta(*rechazo);
}

double totalBH(const LineasDietaClasica& lineas) {
    double total = 0;
    for (const auto& l : lineas) total += l->BH_kg;
    return total;
}

// Each line's kg times `factor`; refused when the lines could not be stored so.
std::vector<double> escalar(const LineasDietaClasica& lineas, double factor) {
    std::vector<double> kg;
    kg.reserve(lineas.size());
    for (const auto& l : lineas) kg.push_back(l->BH_kg * factor);
    if (auto rechazo = rechazoKgReescalados(kg)) throw ErrorEstadoDieta(*rechazo);
    return kg;
}

}  // namespace

std::optional<std::vector<double>> kgAjustadosBH(const LineasDietaClasica& lineas, double objetivo) {
    comprobarObjetivo(objetivo);
    const double total = totalBH(lineas);
    if (!(total > 0)) return std::nullopt;
    return escalar(lineas, objetivo / total);
}

std::optional<std::vector<double>> kgAjustadosBS(const LineasDietaClasica& lineas, double objetivo) {
    comprobarObjetivo(objetivo);
    if (!(totalBH(lineas) > 0)) return std::nullopt;
    double materiaSeca = 0;
    for (const auto& l : lineas) materiaSeca += l->MS / 100 * l->BH_kg;
    if (!(materiaSeca > 0)) throw ErrorEstadoDieta("La ración no tiene materia seca; ajusta en base húmeda.");
    return escalar(lineas, objetivo / materiaSeca);
}

}  // namespace ralvenix
