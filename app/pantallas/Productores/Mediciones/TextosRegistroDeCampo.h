#pragma once
// The texts of a farm record's row in the hub's lists, after their bold labels "Fecha: "
// and "Corral: ": the measurement date written long in local time ("7 de marzo de 2025"),
// nothing for a record without one; the pen name as stored, nothing when it has none.

#include <optional>
#include <string>

#include "base/FechaHora.h"

namespace ralvenix {

std::string textoFechaRegistroDeCampo(const std::optional<FechaHora>& fecha);
std::string textoCorralRegistroDeCampo(const std::optional<std::string>& corral);

}  // namespace ralvenix
