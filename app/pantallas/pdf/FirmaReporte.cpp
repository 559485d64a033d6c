#include "pantallas/pdf/FirmaReporte.h"

#include "base/FechaHora.h"
#include "base/FormasTexto.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

FirmaReporte firmaDeHoy(const ProviderSystem& sistema) {
    const auto& sesion = sistema.userConfig;
    std::string usuario = sesion.name.value_or("");
    if (usuario.empty()) usuario = sesion.mail.value_or("");
    return {textoFechaLarga(FechaHora::ahora()), usuario};
}

}  // namespace ralvenix
