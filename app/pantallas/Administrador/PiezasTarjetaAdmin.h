#pragma once
// What a restriction card of the shared requirement editor carries besides the shared card:
// the row "Aplicar al solver" with its switch and the drop-down "Color". Both edit the
// card's restriction at once. UI thread only.

namespace ralvenix {

class TarjetaRestriccion;

namespace administrador {

// Adds both above the card's kind drop-down. The switch is named "interruptorSolver", the
// drop-down "desplegableColor".
void completarTarjetaAdmin(TarjetaRestriccion& tarjeta, bool oscuro);

}  // namespace administrador
}  // namespace ralvenix
