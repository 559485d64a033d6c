#pragma once
// The outcome of a service operation. Services return it instead of raising errors;
// readers decide by `estado` alone (each operation picks its own `codigo`). A plain
// record with no code of its own, so any layer may hand it back.

#include <cstdint>
#include <optional>
#include <string>

#include "ModelosFirebase/ModeloUsuarioFirebase.h"

namespace ralvenix {

enum class enumEstadoRespuesta { aceptada, rechazada, error };

struct ModeloRespuestaProceso {
    std::int64_t codigo = 0;
    std::string mensaje;
    enumEstadoRespuesta estado = enumEstadoRespuesta::error;
    std::string detalle;  // the caught failure's text; "" on success
    std::optional<ModeloUsuarioFirebase> usuario;
};

}  // namespace ralvenix
