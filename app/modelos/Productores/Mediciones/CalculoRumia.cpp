#include "modelos/Productores/Mediciones/CalculoRumia.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/FormasTexto.h"
#include "modelos/Productores/Mediciones/SinValor.h"

namespace ralvenix {
FigurasRumia figurasRumia(const CorralRumia& corral) {
    FigurasRumia f{};
    if (corral.siRumia && corral.noRumia) {
        // Summed as decimals, so no stored count can overflow.
        const long double si = static_cast<long double>(*corral.siRumia);
        const long double todos = si + static_cast<long double>(*corral.noRumia);
        char texto[64];
        std::snprintf(texto, sizeof texto, "%.0Lf", todos);
        f.textoTotal = texto;
        // The division in double, as every other share of the farm screens.
        f.porcentaje = todos == 0 && si == 0 ? 0.0 : static_cast<double>(si) / static_cast<double>(todos) * 100;
    } else {
        f.porcentaje = std::nan("");
    }
    f.textoPorcentaje = std::isfinite(f.porcentaje) ? textoDecimalesFijos(f.porcentaje, 1) + "%" : kTextoSinValor;
    if (corral.masticando) {
        long double suma = 0;
        for (std::int64_t m : *corral.masticando) suma += static_cast<long double>(m);
        const std::size_t n = corral.masticando->size();
        f.promedio = n == 0 ? 0.0 : static_cast<double>(suma) / static_cast<double>(n);
    } else {
        f.promedio = std::nan("");
    }
    f.textoPromedio = std::isfinite(f.promedio) ? textoNumero(f.promedio) : kTextoSinValor;
    return f;
}

CorralRumia corralRumiaNuevo(std::string nombre, std::int64_t muestra) {
    CorralRumia c;
    c.nombre = std::move(nombre);
    c.siRumia = 0;
    c.noRumia = 0;
    c.masticando = std::vector<std::int64_t>(static_cast<std::size_t>(muestra < 0 ? 0 : muestra), 0);
    return c;
}

double maximoEjeRumia(const std::vector<double>& columnas) {
    double maximo = 70;
    for (double c : columnas)
        if (std::isfinite(c) && c > 70) maximo = std::max(maximo, std::floor(c / 5) * 5 + 5);
    return maximo;
}

}  // namespace ralvenix
