#pragma once
// Whether a feed editor creates a feed (`agregar`) or edits one (`editar`).

namespace ralvenix {

enum class enumTipoEdicionAlimento { agregar, editar };

}  // namespace ralvenix
