#pragma once
// The producer hub's geometry, as plain rules: the height of the tab area for a window
// width (the seven tabs flow in rows) and the collapsing header's proportion.

#include <array>

namespace ralvenix {

// The tabs' widths in module order (1 "DIETAS" … 7 "CONDICIÓN CORPORAL").
inline constexpr std::array<int, 7> kAnchosAccesosProductor{75, 124, 124, 100, 115, 100, 126};
inline constexpr int kAltoAccesoProductor = 37;
inline constexpr int kSeparacionAccesos = 8;

// Where each tab goes: its row and its left edge within the row. The tabs flow in rows, 8
// apart, inside the window width less 16; a tab moves to a new row only when it would
// pass that width.
struct PosicionAcceso {
    int fila;
    int x;
};
std::array<PosicionAcceso, 7> posicionesAccesosProductor(int anchoVentana);

// rows × 37 + (rows − 1) × 8 + 8.
int _alturaAccesosProductor(int anchoVentana);

inline constexpr double kAltoMaximoEncabezado = 180.0;
inline constexpr double kAltoMinimoEncabezado = 60.0;

// p = (180 − s) / 180 for a header collapsed by s (clamped to 0..120): 1 open, 1/3 closed.
double proporcionEncabezado(double colapso);
// The contact lines' opacity: p, or 0 outside 0..1.
double opacidadLineasEncabezado(double p);
// The name takes two lines while p > 0.3, one otherwise.
int lineasNombreEncabezado(double p);

}  // namespace ralvenix
