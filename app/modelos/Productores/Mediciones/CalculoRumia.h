#pragma once
// The figures of the rumination screen: per pen the animals counted, the ruminating share
// and the mean chew count; how the chew boxes split in two columns; the sample sizes a new
// pen may take; and the top of the charts' value axis.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelos/Productores/Rumia/CorralRumia.h"

namespace ralvenix {

inline constexpr std::int64_t kMuestraRumiaMaxima = 1000;
inline constexpr const char* kErrorMuestraRumia = "El número de animales en muestra debe ser de 0 a 1000.";

struct FigurasRumia {
    std::string textoTotal;       // "TOTAL VACAS": si + no; empty when a count is missing
    double porcentaje;            // si / (si + no) x 100; 0 when both are 0; NaN when missing
    std::string textoPorcentaje;  // one decimal and "%"; "—" when not finite
    double promedio;              // sum of chews / sample size, 0 for no sample; NaN when missing
    std::string textoPromedio;    // shortest form with a fraction; "—" when not finite
};

FigurasRumia figurasRumia(const CorralRumia& corral);

// The chews in the left column: the first half, rounded up.
inline std::size_t masticandoIzquierda(std::size_t muestra) { return (muestra + 1) / 2; }

inline bool muestraRumiaValida(std::int64_t muestra) { return muestra >= 0 && muestra <= kMuestraRumiaMaxima; }

// A new pen: the name, both counts 0 and one chew count 0 per sampled animal.
CorralRumia corralRumiaNuevo(std::string nombre, std::int64_t muestra);

// The value axis' top: 70, or the next multiple of 5 above the tallest finite column.
double maximoEjeRumia(const std::vector<double>& columnas);

}  // namespace ralvenix
