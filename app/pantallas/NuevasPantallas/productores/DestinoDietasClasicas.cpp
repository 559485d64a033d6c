#include "pantallas/NuevasPantallas/productores/DestinoDietasClasicas.h"

#include "pantallas/menu/PantallaPendiente.h"

namespace ralvenix {

std::unique_ptr<QWidget> crearPantallaDietasClasicas() {
    return std::make_unique<PantallaPendiente>(QStringLiteral("PantallaDietasClasicas"), true);
}

}  // namespace ralvenix
