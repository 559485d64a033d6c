/*
 * Turns counter positions into scores and labels, and holds two scoring scales as tables built on
 * first use. The number of labels fixes the number of counters, so both lookups by index stop at
 * the same bound.
 */
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"

namespace ralvenix {

std::optional<double> EscalaDePuntaje::puntaje(std::size_t i) const {
    if (i >= contadores()) return std::nullopt;
    // With first score 1.0 and step 0.25, counter 6 stands for 1.0 + 0.25 × 6 = 2.5.
    return primerPuntaje + paso * static_cast<double>(i);
}

std::string_view EscalaDePuntaje::etiqueta(std::size_t i) const {
    return i < contadores() ? std::string_view(etiquetas[i]) : std::string_view(etiquetaSobrante);
}

// Returns the first exact match; the pointer leads into this scale's own list and must not outlive
// it.
const EtapaDePuntaje* EscalaDePuntaje::etapa(std::string_view nombre) const {
    for (const EtapaDePuntaje& e : etapas)
        if (e.nombre == nombre) return &e;
    return nullptr;
}

const EscalaDePuntaje& escalaCondicionCorporal() {
    // Labels and step must agree: 17 labels from 1.0 in steps of 0.25 end at 5.
    static const EscalaDePuntaje escala{
        1.0,
        0.25,
        {"1", "1.25", "1.5", "1.75", "2", "2.25", "2.5", "2.75", "3", "3.25", "3.5", "3.75", "4", "4.25", "4.5", "4.75",
         "5"},
        "Error",
        {
            {"Parto", 0, 3.0, 3.5},
            {"Servicio", 2.5, 0, 0},
            {"Terminación de lactancia", 0, 3.0, 3.5},
            {"Secas", 0, 3.0, 3.5},
        },
        true,
    };
    return escala;
}

const EscalaDePuntaje& escalaScoreHeces() {
    static const EscalaDePuntaje escala{
        1.0,
        0.5,
        {"1.00", "1.50", "2.00", "2.50", "3.00", "3.50", "4.00", "4.50", "5.00"},
        "error",
        {
            {"Secas", 3.5, 3.0, 4.0},
            {"Pre Parto", 3.0, 2.5, 3.5},
            {"Frescas", 2.5, 2.0, 3.0},
            {"Lactación Temprana", 2.75, 2.5, 3.0},
            {"Pico de Lactación", 2.75, 2.5, 3.0},
            {"Media Lactación", 3.0, 2.75, 3.25},
            {"Lactación Tardía", 3.25, 3.0, 3.5},
        },
        false,
    };
    return escala;
}

}  // namespace ralvenix
