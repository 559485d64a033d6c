#pragma once
// Whether a requirement editor creates a set (`agregar`) or edits one (`editar`).

namespace ralvenix {

enum class enumTipoEdicionRequerimiento { agregar, editar };

}  // namespace ralvenix
