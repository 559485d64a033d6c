#include "modelos/Productores/Mediciones/CalculoMallas.h"

#include <cmath>

#include "base/FormasTexto.h"
#include "modelos/Productores/Mediciones/SinValor.h"

namespace ralvenix {

FigurasMallas figurasMallas(const std::vector<std::optional<double>>& pesos) {
    FigurasMallas f;
    double total = 0;
    bool completo = true;
    for (const auto& p : pesos) {
        if (p)
            total += *p;
        else
            completo = false;
    }
    if (completo) f.total = total;
    const bool definido = completo && total != 0 && std::isfinite(total);
    for (const auto& p : pesos) f.porcentajes.push_back(definido ? *p / total * 100 : std::nan(""));
    return f;
}

std::string textoPeso(const std::optional<double>& peso, const std::string& sufijo) {
    return peso ? textoNumero(*peso) + sufijo : std::string();
}

std::string textoPorcentajeMalla(double porcentaje) {
    return std::isfinite(porcentaje) ? textoDecimalesFijos(porcentaje, 2) + "%" : std::string(kTextoSinValor);
}

}  // namespace ralvenix
