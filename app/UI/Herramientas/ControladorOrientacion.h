#pragma once
// The screen orientations the program allows: all four, or portrait up only. A desktop
// window does not rotate, so the request is only recorded; start-up hands aplicar() to
// the session state (PuertosSesion::aplicarOrientacion).

#include <qcoro/qcorotask.h>

namespace ralvenix {

enum class Orientaciones { todas, soloVerticalArriba };

class ControladorOrientacion {
public:
    static QCoro::Task<> aplicar(bool permitirRotacion);
    // The last request (all four until the first one).
    static Orientaciones permitidas();
};

}  // namespace ralvenix
