#pragma once
// The figures of the pen-count screens (body condition, faecal score), from a pen's counts
// and its kind's scale: the panel's three figures and the chart's row per pen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"
#include "modelos/Productores/RegistroDeCampo/CorralConMeta.h"

namespace ralvenix {

struct FigurasCorral {
    // N and S are summed as decimals, so no stored count can overflow them.
    long double total = 0;         // N: animals counted, counters past the scale included
    long double puntajeTotal = 0;  // S: sum of count x score over the scale
    double promedio = 0;           // S / N; 0 when both are 0; not finite when only N is 0
    std::string textoTotal;         // "TOTAL": N as a whole number
    std::string textoPuntajeTotal;  // "PUNTAJE TOTAL": shortest form with a fraction ("9.5", "12.0")
    std::string textoPromedio;      // "PUNTAJE PROMEDIO": three decimals, halves up; "—" when not finite
};

FigurasCorral figurasCorral(const EscalaDePuntaje& escala, const std::vector<std::int64_t>& cuentas);

// One chart row per pen, in pen order. A target is absent when the stored pen lacks it,
// when it is not finite, or when the scale reads 0 as "none".
struct FilaGraficaPuntaje {
    std::string nombre;
    double promedio;  // the unrounded mean; not finite: no column
    std::optional<double> max;
    std::optional<double> min;
    std::optional<double> correcto;
};

FilaGraficaPuntaje filaGraficaPuntaje(const EscalaDePuntaje& escala, const CorralConMeta& corral,
                                      const std::vector<std::int64_t>& cuentas);

// A new pen of the stage `etapa`: its name, stage and targets from the scale's table;
// none when the scale has no such stage. The caller gives it `escala.contadores()` zeros.
std::optional<CorralConMeta> corralConMetaNuevo(const EscalaDePuntaje& escala, std::string nombre,
                                                std::string_view etapa);

}  // namespace ralvenix
