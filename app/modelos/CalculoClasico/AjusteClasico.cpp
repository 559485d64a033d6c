#include "modelos/CalculoClasico/AjusteClasico.h"

#include <cmath>

#include "base/ErrorEstadoDieta.h"

namespace ralvenix {
namespace {

void comprobarObjetivo(double objetivo) {
    if (!std::isfinite(objetivo) || objetivo < 0)
        throw ErrorEstadoDieta("Por favor ingresa un número válido para el ajuste.");
}

double totalBH(const LineasDietaClasica& lineas) {
    double total = 0;
    for (const auto& l : lineas) total += l->BH_kg;
    return total;
}

std::vector<double> escalar(const LineasDietaClasica& lineas, double factor) {
    std::vector<double> kg;
    kg.reserve(lineas.size());
    for (const auto& l : lineas) kg.push_back(l->BH_kg * factor);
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
