#pragma once
// A producer (a farm): contact data, the id of its cloud document and the instant of
// its last change. Its classic diets and farm records belong to it through its local id.

#include <cstdint>
#include <optional>
#include <string>

#include "base/FechaHora.h"
#include "base/IdLocal.h"

namespace ralvenix {

class Productor {
public:
    std::int64_t id = kIdAutomatico;
    std::optional<std::string> nombre;
    std::optional<std::string> imagen;  // image reference; carried, shown nowhere
    std::optional<std::string> noTelefono;
    std::optional<std::string> correo;
    std::optional<std::string> uid;  // id of the cloud document; none until assigned
    FechaHora fechaActualizacion = FechaHora::ahoraUtc();

    bool operator==(const Productor&) const = default;
};

}  // namespace ralvenix
