#include "UI/Herramientas/ControladorOrientacion.h"

namespace ralvenix {
namespace {

Orientaciones& actuales() {
    static Orientaciones o = Orientaciones::todas;
    return o;
}

}  // namespace

QCoro::Task<> ControladorOrientacion::aplicar(bool permitirRotacion) {
    actuales() = permitirRotacion ? Orientaciones::todas : Orientaciones::soloVerticalArriba;
    co_return;
}

Orientaciones ControladorOrientacion::permitidas() { return actuales(); }

}  // namespace ralvenix
