#pragma once
// How the classic diet editor lays itself out at a window width (logical pixels), and which
// page its two-page view counts as showing while it scrolls. Plain rules, no toolkit.

#include <optional>

namespace ralvenix {

struct DisposicionPantallaDieta {
    bool ancha = false;            // feeds in a column of their own, no tab row
    int flexAlimentos = 16;        // the feed column's share beside the left column's 10
    bool barraEnUnaLinea = false;  // the feed toolbar ends with " Agregar alimento "
    bool columnaTipos = false;     // the feed rows show their type chips
    bool economiaEnFila = false;   // economics values beside their labels, not under them

    bool operator==(const DisposicionPantallaDieta&) const = default;
};

inline constexpr int kAnchoDisposicionAncha = 1060;
inline constexpr int kFlexColumnaIzquierda = 10;

DisposicionPantallaDieta disposicionPorAncho(int ancho);

// The page a scroll position (in pages) counts as: the nearest whole page, halves away from
// zero; no position yet counts as page 0.
int paginaDePosicion(std::optional<double> posicion);

}  // namespace ralvenix
