#include "pantallas/PantallaChat/CuentaEnSesion.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

std::string uidEnSesion() {
    const ProviderSystem* s = puertosPantallas().sistema;
    return s ? s->userConfig.idFirebase.value_or("") : std::string();
}

std::string correoEnSesion() {
    const ProviderSystem* s = puertosPantallas().sistema;
    return s ? s->userConfig.mail.value_or("") : std::string();
}

}  // namespace ralvenix
