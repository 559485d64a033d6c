#include "pantallas/Productores/Mediciones/TextosRegistroDeCampo.h"

#include "base/FormasTexto.h"

namespace ralvenix {

std::string textoFechaRegistroDeCampo(const std::optional<FechaHora>& fecha) {
    return fecha ? textoFechaLarga(fecha->aLocal()) : std::string();
}

std::string textoCorralRegistroDeCampo(const std::optional<std::string>& corral) { return corral.value_or(""); }

}  // namespace ralvenix
