#include "modelos/Productores/Mediciones/CalculoPuntaje.h"

#include <cmath>
#include <cstdio>

#include "base/FormasTexto.h"
#include "modelos/Productores/Mediciones/SinValor.h"

namespace ralvenix {
namespace {

std::string textoCuentaEntera(long double n) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.0Lf", n);
    return texto;
}

std::optional<double> metaDibujable(const EscalaDePuntaje& escala, const std::optional<double>& valor) {
    if (!valor || !std::isfinite(*valor)) return std::nullopt;
    if (escala.ceroEsSinMeta && *valor == 0) return std::nullopt;
    return valor;
}

}  // namespace

FigurasCorral figurasCorral(const EscalaDePuntaje& escala, const std::vector<std::int64_t>& cuentas) {
    FigurasCorral f;
    for (std::size_t i = 0; i < cuentas.size(); ++i) {
        const auto cuenta = static_cast<long double>(cuentas[i]);
        f.total += cuenta;
        if (const auto puntaje = escala.puntaje(i)) f.puntajeTotal += cuenta * static_cast<long double>(*puntaje);
    }
    const auto n = static_cast<double>(f.total);
    const auto s = static_cast<double>(f.puntajeTotal);
    f.promedio = (n == 0 && s == 0) ? 0.0 : s / n;
    f.textoTotal = textoCuentaEntera(f.total);
    f.textoPuntajeTotal = textoNumero(s);
    f.textoPromedio = std::isfinite(f.promedio) ? textoDecimalesFijos(f.promedio, 3) : std::string(kTextoSinValor);
    return f;
}

FilaGraficaPuntaje filaGraficaPuntaje(const EscalaDePuntaje& escala, const CorralConMeta& corral,
                                      const std::vector<std::int64_t>& cuentas) {
    return {corral.nombre.value_or(""), figurasCorral(escala, cuentas).promedio, metaDibujable(escala, corral.max),
            metaDibujable(escala, corral.min), metaDibujable(escala, corral.correcto)};
}

std::optional<CorralConMeta> corralConMetaNuevo(const EscalaDePuntaje& escala, std::string nombre,
                                                std::string_view etapa) {
    const EtapaDePuntaje* e = escala.etapa(etapa);
    if (!e) return std::nullopt;
    CorralConMeta c;
    c.nombre = std::move(nombre);
    c.nombreTipo = e->nombre;
    c.min = e->min;
    c.correcto = e->correcto;
    c.max = e->max;
    return c;
}

}  // namespace ralvenix
