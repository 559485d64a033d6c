#pragma once
// What the producer list shows, as plain rules: the order of the cards, which contact
// lines a card shows and the header's form by window width.

#include <optional>
#include <string>
#include <vector>

#include "modelos/Productores/productor.h"

namespace ralvenix {

// By name, byte by byte of the UTF-8 text (case-sensitive, no collation: "Zeta" before
// "arroyo"); a producer without a name sorts as an empty name; equal names keep their order.
void ordenarProductoresPorNombre(std::vector<Productor>& productores);

// A contact line (e-mail, phone) shows only for a text that is not blank.
bool lineaContactoVisible(const std::optional<std::string>& texto);

// At 900 logical pixels or less the header stacks, centred, with "Ver dietas clásicas".
bool encabezadoProductoresAngosto(int anchoVentana);

// Blanks (spaces, tabs, line ends) removed at both ends.
std::string sinBlancosExtremos(const std::string& texto);

}  // namespace ralvenix
