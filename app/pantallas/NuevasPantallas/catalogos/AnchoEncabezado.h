#pragma once
// Where the catalogue pages' headers change form: above 900 logical pixels of window width
// the title stands left of the search field; at 900 or less they stack, centred.

namespace ralvenix::catalogos {

inline constexpr int kAnchoEncabezadoAngosto = 900;
constexpr bool encabezadoAngosto(int anchoVentana) { return anchoVentana <= kAnchoEncabezadoAngosto; }

}  // namespace ralvenix::catalogos
