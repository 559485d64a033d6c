#pragma once
// Outer margins of a control, in pixels; the boxes and buttons that sit inside margins of
// their own take them.

namespace ralvenix {

struct Margenes {
    int arriba = 0, abajo = 0, izquierda = 0, derecha = 0;
};

}  // namespace ralvenix
